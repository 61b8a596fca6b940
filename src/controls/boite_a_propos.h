#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

// What one about box shows and how it is laid out.
struct ConfigurationAPropos {
    QString nomObjet; // the window's object name, found by findChild and tests
    QString titre;
    QSize taille; // fixed: the box cannot be resized
    // A compiled-in picture, registered by the caller; when it is missing the place stays empty.
    QString cheminIcone;
    int coteIcone = 32; // the icon is scaled into a square of this side
    QString produit;    // the product line, in bold
    QString version;    // "Version 3.4.0"
    QString mention;    // the line about the program
    // The panel's lines keep to its top; otherwise the layout spreads them over its height.
    bool lignesEnHaut = true;
    bool centreeSurEcran = false; // shown centred on the screen, whatever its parent
};

// About box: in a sunken panel "Panel1", the icon "ProgramIcon", the product line "ProductName",
// "Version" and the line about the program "Copyright", with a default button "OKButton"
// that accepts the box.
class BoiteAPropos : public QDialog {
    Q_OBJECT
public:
    explicit BoiteAPropos(const ConfigurationAPropos& configuration, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool centreeSurEcran_ = false;
};
