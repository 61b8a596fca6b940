#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

// The child of `fenetre` whose object name is `nom`; null, and the test failed naming it, when
// there is none of that type.
template <typename T> T* ChercherControle(const QWidget& fenetre, const char* nom) {
    T* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Shows `fenetre`, then resizes it as a user would drag its border until `zone` measures
// `taille`; the test fails when ten tries do not get there.
inline void MontrerAvecZone(QWidget& fenetre, const QWidget& zone, QSize taille) {
    fenetre.show();
    for (int essai = 0; essai < 10 && zone.size() != taille; ++essai) {
        fenetre.resize(fenetre.size() + taille - zone.size());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(zone.size(), taille);
}
