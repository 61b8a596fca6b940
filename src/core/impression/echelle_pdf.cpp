/*
 * Both functions parse the PDF from memory with libqpdf and work on the viewer preferences of its
 * catalogue, one setting the print scaling and rewriting the document, the other only reading it
 * back, and both turn libqpdf's exceptions into a return value.
 */
#include "core/impression/echelle_pdf.h"

// libqpdf 11 asks its users to say they use its std::shared_ptr interface.
#define POINTERHOLDER_TRANSITION 4

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

std::optional<QByteArray> PdfAEchelleReelle(const QByteArray& pdf, QString& erreur) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        // The bytes are not copied, so `pdf` must outlive `document`; "page.pdf" is only a label
        // for libqpdf's messages.
        document.processMemoryFile("page.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle racine = document.getRoot();
        QPDFObjectHandle preferences = racine.getKey("/ViewerPreferences");
        // A missing key reads as a null object, so an absent entry and one of another type are
        // both replaced; an existing dictionary keeps its other preferences.
        if (!preferences.isDictionary()) {
            preferences = QPDFObjectHandle::newDictionary();
            racine.replaceKey("/ViewerPreferences", preferences);
        }
        preferences.replaceKey("/PrintScaling", QPDFObjectHandle::newName("/None"));
        QPDFWriter ecrivain(document);
        ecrivain.setOutputMemory();
        // The file ID comes from the content, not from the time.
        ecrivain.setDeterministicID(true);
        ecrivain.write();
        const std::shared_ptr<Buffer> tampon = ecrivain.getBufferSharedPointer();
        // Deep copy: the bytes outlive `tampon`.
        return QByteArray(reinterpret_cast<const char*>(tampon->getBuffer()),
                          qsizetype(tampon->getSize()));
    } catch (const std::exception& e) {
        erreur = QStringLiteral("le PDF n'a pas pu être mis à l'échelle réelle : %1")
                     .arg(QString::fromLocal8Bit(e.what()));
        return std::nullopt;
    }
}

bool PdfDemandeEchelleReelle(const QByteArray& pdf) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("page.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFObjectHandle preferences = document.getRoot().getKey("/ViewerPreferences");
        if (!preferences.isDictionary())
            return false;
        QPDFObjectHandle echelle = preferences.getKey("/PrintScaling");
        return echelle.isName() && echelle.getName() == "/None";
    } catch (const std::exception&) {
        // Unreadable bytes count as not asking for true size.
        return false;
    }
}
