#include "fenetres.h"

#include "contexte.h"

Fenetres::Fenetres(Contexte& contexte)
    : parametres(std::make_unique<TFParametres>())
    , ecran(std::make_unique<TFEcran>())
    , aboutBox2(std::make_unique<TAboutBox2>())
    , form1(std::make_unique<TForm1>())
    , form2(std::make_unique<TForm2>(contexte.description, contexte.reglages,
                                     contexte.dialogues))
    , form3(std::make_unique<TForm3>(contexte.reglages, contexte.description,
                                     contexte.dialogues, form2.get()))
    , aboutBox(std::make_unique<TAboutBox>())
    , form5(std::make_unique<TForm5>())
    , form6(std::make_unique<TForm6>())
    , form8(std::make_unique<TForm8>())
{
    // The drawing window opens the settings, help and about windows, created after it.
    form2->AssocierFenetres(form3.get(), form5.get(), aboutBox.get());
}

Fenetres::~Fenetres() = default;
