// The fake dialogs fail a test that meets a dialog it did not state, or states one it never
// meets; every other test relies on this to list the dialogs it expects.
#include "dialogues_factices.h"

#include <QPrinter>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// EXPECT_NONFATAL_FAILURE wants exactly one failure containing the given text. The check inside
// each call therefore also proves the cancel value: any other answer would add a second failure
// and break the count.
TEST(DialoguesFactices, DialogueInattenduEchoueEtAnnule) {
    DialoguesFactices d;
    OptionsFichier options;
    options.titre = QStringLiteral("Chargement du fond");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(d.Question(nullptr, QStringLiteral("Effacer ?"))),
                            "Unexpected question \"Effacer ?\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(d.OuvrirFichier(nullptr, options).isEmpty()),
                            "Unexpected open-file dialog \"Chargement du fond\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(d.EnregistrerFichier(nullptr, options).isEmpty()),
                            "Unexpected save-file dialog \"Chargement du fond\"");
    // The initial folder is not part of the failure text; it is checked further down through
    // `dossiersDemandes`.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_TRUE(
            d.ChoisirDossier(nullptr, QStringLiteral("Dossier des images"), "/a").isEmpty()),
        "Unexpected folder picker \"Dossier des images\"");
    // The expected text stops before the font family, which depends on the machine's default font.
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(d.ChoisirFonte(nullptr, QFont()).has_value()),
                            "Unexpected font dialog");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(d.ChoisirCouleur(nullptr, Qt::red).has_value()),
                            "Unexpected colour dialog (initial colour #ff0000)");
    QPrinter imprimante;
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(d.ConfirmerImpression(nullptr, imprimante)),
                            "Unexpected print dialog");
    EXPECT_EQ(d.questionsPosees, QStringList{QStringLiteral("Effacer ?")});
    // One open and one save dialog: both are noted in the same list.
    EXPECT_EQ(d.fichiersDemandes.size(), 2u);
    // Fatal on purpose, since the next line reads element 0.
    ASSERT_EQ(d.dossiersDemandes.size(), 1u);
    EXPECT_EQ(d.dossiersDemandes[0].dossierInitial, QStringLiteral("/a"));
    EXPECT_EQ(d.impressionsDemandees, 1);
}

TEST(DialoguesFactices, ReponsesAttenduesPrisesDansLOrdre) {
    DialoguesFactices d;
    d.reponsesQuestion = {true, false};
    // One queue for two kinds of dialog: the open dialog below takes "/a.bmp", the save dialog
    // then takes the cancel.
    d.reponsesFichier = {QStringLiteral("/a.bmp"), QString()};
    // One queued cancel, not an empty queue: ChoisirCouleur takes it without failing the test.
    d.reponsesCouleur = {std::nullopt};
    EXPECT_TRUE(d.Question(nullptr, QStringLiteral("1")));
    // The first question left out the default button and is recorded as Oui; this one passes Non,
    // so both ways are covered.
    EXPECT_FALSE(d.Question(nullptr, QStringLiteral("2"), Dialogues::ReponseParDefaut::Non));
    EXPECT_EQ(d.defautsQuestions,
              (std::vector<Dialogues::ReponseParDefaut>{Dialogues::ReponseParDefaut::Oui,
                                                        Dialogues::ReponseParDefaut::Non}));
    EXPECT_EQ(d.OuvrirFichier(nullptr, {}), QStringLiteral("/a.bmp"));
    EXPECT_EQ(d.EnregistrerFichier(nullptr, {}), QString());
    d.reponsesDossier = {QStringLiteral("/images"), QString()};
    EXPECT_EQ(d.ChoisirDossier(nullptr, QStringLiteral("1"), QString()), QStringLiteral("/images"));
    EXPECT_EQ(d.ChoisirDossier(nullptr, QStringLiteral("2"), QString()), QString());
    EXPECT_EQ(d.dossiersDemandes.size(), 2u);
    EXPECT_FALSE(d.ChoisirCouleur(nullptr, Qt::red).has_value());
    // The last queue to be filled. Every answer has been taken by the end of the test, otherwise
    // the destructor of `d` would fail it.
    d.reponsesImpression = {false, true};
    QPrinter imprimante;
    EXPECT_FALSE(d.ConfirmerImpression(nullptr, imprimante));
    EXPECT_TRUE(d.ConfirmerImpression(nullptr, imprimante));
    EXPECT_EQ(d.impressionsDemandees, 2);
}

// A message is seen once the test reads the list; what comes after must be read again.
TEST(DialoguesFactices, MessagesEtReponsesRestantsALaDestruction) {
    // The braces matter: `d` is destroyed inside the macro, so the failure its destructor raises
    // is caught there. size() marks "lu" as seen (`vus_` is 1), and "pas lu", at index 1, is the
    // one reported. A comma outside parentheses in such a block would split the macro's argument.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesFactices d;
            d.Erreur(nullptr, QStringLiteral("lu"));
            EXPECT_EQ(d.messages.size(), 1u);
            d.Avertissement(nullptr, QStringLiteral("pas lu"));
        },
        "Message never looked at by the test: avertissement \"pas lu\"");
    // A queued cancel must be used like any other answer, and is described as "cancel" rather than
    // as empty quotes.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesFactices d;
            d.reponsesFichier.push_back(QString());
        },
        "Answer queued in reponsesFichier but no dialog took it: cancel");
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesFactices d;
            d.reponsesDossier.push_back(QStringLiteral("/images"));
        },
        "Answer queued in reponsesDossier but no dialog took it: \"/images\"");
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesFactices d;
            d.reponsesImpression.push_back(true);
        },
        "Answer queued in reponsesImpression but no dialog took it: Yes");

    // This fake lives until the end of the test with nothing intercepting its failures, so it must
    // end with every message seen.
    DialoguesFactices d;
    d.Information(nullptr, QStringLiteral("a"));
    d.Erreur(nullptr, QStringLiteral("b"));
    EXPECT_EQ(d.prendreMessages(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    d.Erreur(nullptr, QStringLiteral("c"));
    // "c" alone shows that prendreMessages() emptied the list. Reading it here also marks it seen,
    // which keeps the destructor silent.
    EXPECT_EQ(d.textes(), QStringList{QStringLiteral("c")});
}
