/*
 * Carries out the program's dialogs with Qt's modal ones, so each call returns only once the user
 * has closed the window. Messages and questions share one builder, and the open and save dialogs
 * share the computing of the starting path. Cancelling a choice comes back as an empty text or an
 * empty optional, and cancelling a question or the print dialog as false.
 */
#include "controls/dialogues.h"

#include "controls/apercu_image.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>

namespace {
// Joins folder and name into the path a file dialog starts from; when one is empty the other
// serves alone. QDir::filePath returns an absolute name unchanged, so such a name wins over the
// folder.
QString CheminInitial(const OptionsFichier& o) {
    if (o.nomFichier.isEmpty())
        return o.dossierInitial;
    if (o.dossierInitial.isEmpty())
        return o.nomFichier;
    return QDir(o.dossierInitial).filePath(o.nomFichier);
}
} // namespace

DialoguesQt::DialoguesQt(QString titre)
    : titre_(std::move(titre)) {}

std::unique_ptr<QMessageBox> DialoguesQt::BoiteMessage(QWidget* parent, QMessageBox::Icon icone,
                                                       const QString& texte,
                                                       QMessageBox::StandardButtons boutons,
                                                       ReponseParDefaut defaut) const {
    auto boite = std::make_unique<QMessageBox>(icone, titre_, texte, boutons, parent);
    // No becomes the default only if the box has that button; otherwise Yes is tried. A box with
    // only OK matches neither test, and Qt picks its default.
    if (defaut == ReponseParDefaut::Non && boutons.testFlag(QMessageBox::No))
        boite->setDefaultButton(QMessageBox::No);
    else if (boutons.testFlag(QMessageBox::Yes))
        boite->setDefaultButton(QMessageBox::Yes);
    return boite;
}

void DialoguesQt::Information(QWidget* parent, const QString& texte) {
    BoiteMessage(parent, QMessageBox::Information, texte, QMessageBox::Ok)->exec();
}

void DialoguesQt::Avertissement(QWidget* parent, const QString& texte) {
    BoiteMessage(parent, QMessageBox::Warning, texte, QMessageBox::Ok)->exec();
}

void DialoguesQt::Erreur(QWidget* parent, const QString& texte) {
    BoiteMessage(parent, QMessageBox::Critical, texte, QMessageBox::Ok)->exec();
}

bool DialoguesQt::Question(QWidget* parent, const QString& texte, ReponseParDefaut defaut) {
    // Only the Yes button gives true: closing the box with Escape counts as No. The temporary box
    // lives until the comparison is done, then is destroyed.
    return BoiteMessage(parent, QMessageBox::Question, texte, QMessageBox::Yes | QMessageBox::No,
                        defaut)
               ->exec() == QMessageBox::Yes;
}

QString DialoguesQt::OuvrirFichier(QWidget* parent, const OptionsFichier& o) {
    QFileDialog dialogue(parent, o.titre, CheminInitial(o), o.filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(o.doitExister ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!o.nomFichier.isEmpty())
        dialogue.selectFile(o.nomFichier);
    if (o.apercuImage) {
        // Qt's own dialog, whose layout can take the preview; the desktop's would not show it.
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        // The option above has to come first, because it makes the dialog build its own widgets
        // and grid. Should the layout not be a grid, the dialog still opens, without the preview.
        if (auto* grille = qobject_cast<QGridLayout*>(dialogue.layout())) {
            auto* apercu = new ApercuImage(&dialogue);
            // The preview takes a new column at the right edge, over the full height: in a grid of
            // 4 rows and 3 columns it goes to column 3, rows 0 to 3. It is a child of the dialog
            // and disappears with it.
            grille->addWidget(apercu, 0, grille->columnCount(), grille->rowCount(), 1);
            // Room for the list beside the preview.
            dialogue.resize(dialogue.sizeHint().expandedTo(QSize(860, 480)));
            QObject::connect(&dialogue, &QFileDialog::currentChanged, apercu,
                             &ApercuImage::Montrer);
        }
    }
    // The second test also treats an accepted but empty selection as a cancel, which keeps
    // constFirst below from reading an empty list.
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}

QString DialoguesQt::EnregistrerFichier(QWidget* parent, const OptionsFichier& o) {
    // The null pointer means that the filter picked by the user is not reported; the caller gets
    // the path alone.
    return QFileDialog::getSaveFileName(
        parent, o.titre, CheminInitial(o), o.filtre, nullptr,
        o.confirmerEcrasement ? QFileDialog::Options()
                              : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
}

QString DialoguesQt::ChoisirDossier(QWidget* parent, const QString& titre,
                                    const QString& dossierInitial) {
    return QFileDialog::getExistingDirectory(parent, titre, dossierInitial);
}

std::optional<QFont> DialoguesQt::ChoisirFonte(QWidget* parent, const QFont& initiale) {
    // On cancel getFont returns the initial font, so only this flag tells a cancel from confirming
    // the same font.
    bool ok = false;
    QFont fonte = QFontDialog::getFont(&ok, initiale, parent);
    if (!ok)
        return std::nullopt;
    return fonte;
}

std::optional<QColor> DialoguesQt::ChoisirCouleur(QWidget* parent, const QColor& initiale) {
    const QColor couleur = QColorDialog::getColor(initiale, parent);
    // The colour dialog has no such flag: an invalid colour is its sign of a cancel.
    if (!couleur.isValid())
        return std::nullopt;
    return couleur;
}

bool DialoguesQt::ConfirmerImpression(QWidget* parent, QPrinter& imprimante) {
    QPrintDialog dialogue(&imprimante, parent);
    return dialogue.exec() == QDialog::Accepted;
}
