/*
 * Checks that a hash made by hashPassword is accepted for its own password and refused for the
 * near misses tried here, and that stored text which is no hash is refused. verifyPassword takes
 * the stored value first and the typed password second.
 */
#include "platform/security/password_hash.h"

#include <gtest/gtest.h>

using ormo::security::hashPassword;
using ormo::security::verifyPassword;

TEST(AdminPasswordHash, HashVerifiesOnlyTheSamePassword) {
    const QString password = QStringLiteral("Şifre-Ğüç 1");
    const QString hash = hashPassword(password);
    EXPECT_NE(hash, password);
    EXPECT_FALSE(hash.contains(password));
    EXPECT_TRUE(verifyPassword(hash, password));
    // Letter case counts, and the whole text must match.
    for (const QString& wrong : {QStringLiteral("şifre-Ğüç 1"), QStringLiteral("Şifre-Ğüç")})
        EXPECT_FALSE(verifyPassword(hash, wrong)) << wrong.toStdString();
}

TEST(AdminPasswordHash, SamePasswordGetsADifferentSaltEachTime) {
    const QString first = hashPassword(QStringLiteral("ormo"));
    const QString second = hashPassword(QStringLiteral("ormo"));
    // Equal passwords give unequal hashes, so a login has to go through verifyPassword; hashing
    // the entry again and comparing texts would fail.
    EXPECT_NE(first, second);
    EXPECT_TRUE(verifyPassword(second, QStringLiteral("ormo")));
}

TEST(AdminPasswordHash, EmptyPasswordMatchesOnlyAnEmptyEntry) {
    const QString hash = hashPassword(QString());
    EXPECT_TRUE(verifyPassword(hash, QString()));
    EXPECT_FALSE(verifyPassword(hash, QStringLiteral(" ")));
}

TEST(AdminPasswordHash, MissingOrForeignHashNeverMatches) {
    // A row holding no hash, or a clear-text password from an old installation, lets nobody in.
    for (const QString& stored : {QString(), QStringLiteral("ormo"), QString(300, u'$')}) {
        // Offering the stored text as its own password would succeed if the check fell back to
        // comparing clear text.
        EXPECT_FALSE(verifyPassword(stored, stored)) << stored.toStdString();
        EXPECT_FALSE(verifyPassword(stored, QString()));
    }
}
