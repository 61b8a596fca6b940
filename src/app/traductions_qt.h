#pragma once

#include <memory>

class QTranslator;

// Qt's own texts in French for the whole run (the program speaks French in every session):
// Qt's translations (qtbase_fr, Debian qt6-translations-l10n) from Qt's folder of translations,
// and the few texts of Qt's file dialog that those lack: the type column's "Folder", "Drive"
// and "Shortcut", which Qt 6.4 asks for in a context its French file does not have. The file
// types themselves come from the desktop's file type database, in the session's language.
// Both translators are removed when the object is destroyed.
class TraductionsQt {
public:
    TraductionsQt();
    ~TraductionsQt();
    TraductionsQt(const TraductionsQt&) = delete;
    TraductionsQt& operator=(const TraductionsQt&) = delete;

    // False when Qt's translations are not installed: Qt's texts then stay in English, but for
    // the few of the file dialog above.
    [[nodiscard]] bool qtbaseChargee() const { return qtbase_ != nullptr; }

private:
    std::unique_ptr<QTranslator> qtbase_;
    std::unique_ptr<QTranslator> complements_;
};
