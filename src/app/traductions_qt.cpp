#include "app/traductions_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {
// The texts of the file dialog's type column that qtbase_fr lacks, by their English source.
class ComplementsQtbase final : public QTranslator {
public:
    QString translate(const char* contexte, const char* source, const char*, int) const override {
        if (contexte == nullptr || source == nullptr ||
            std::strcmp(contexte, "QAbstractFileIconProvider") != 0)
            return {};
        const struct {
            const char* anglais;
            const char* francais;
        } textes[] = {
            {"Folder", "Dossier"},
            {"File Folder", "Dossier"},
            {"Drive", "Lecteur"},
            {"Shortcut", "Raccourci"},
        };
        for (const auto& t : textes) {
            if (std::strcmp(source, t.anglais) == 0)
                return QString::fromUtf8(t.francais);
        }
        return {};
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// Qt's French translations installed for the run; null when they are missing.
std::unique_ptr<QTranslator> InstallerQtbase() {
    auto traduction = std::make_unique<QTranslator>();
    if (!traduction->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    QCoreApplication::installTranslator(traduction.get());
    return traduction;
}
} // namespace

TraductionsQt::TraductionsQt()
    : qtbase_(InstallerQtbase())
    , complements_(std::make_unique<ComplementsQtbase>()) {
    // Installed last, so asked first: what it does not know goes on to qtbase_fr.
    QCoreApplication::installTranslator(complements_.get());
}

TraductionsQt::~TraductionsQt() {
    QCoreApplication::removeTranslator(complements_.get());
    if (qtbase_)
        QCoreApplication::removeTranslator(qtbase_.get());
}
