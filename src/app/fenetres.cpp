#include "fenetres.h"

#include "contexte.h"

Fenetres::Fenetres(Contexte& contexte)
    : parametres(std::make_unique<TFParametres>())
    , ecran(std::make_unique<TFEcran>())
    , aboutBox2(std::make_unique<TAboutBox2>())
    , form1(std::make_unique<TForm1>())
    , form2(std::make_unique<TForm2>())
    // The settings window acts on the drawing window once TForm2 offers FenetreDessin.
    , form3(std::make_unique<TForm3>(contexte.reglages, contexte.description,
                                     contexte.dialogues, nullptr))
    , aboutBox(std::make_unique<TAboutBox>())
    , form5(std::make_unique<TForm5>())
    , form6(std::make_unique<TForm6>())
    , form8(std::make_unique<TForm8>())
{
}

Fenetres::~Fenetres() = default;
