/*
 * Exercises the picture field of a card: loading a stored path, falling back to the picture folder
 * named in Params, and clearing the picture. The fixture builds a temporary folder with one real
 * picture and one file that merely has a picture's name, then stores the folder's path in the
 * database that the field is given.
 */
#include "patterns_fixture.h"
#include "shell/schema/database_catalogue.h"
#include "shell/ui/resim_alani.h"
#include "support/gui/gui_driver.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class PictureField : public PatternsTest {
protected:
    void SetUp() override {
        PatternsTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function alone, so this one
        // has to check and stop before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables(SirketVeritabaniSemasi(), {"Params"});
        ASSERT_TRUE(klasor_.isValid());
        QDir(klasor_.path()).mkdir(QStringLiteral("resimler"));
        QImage resim(4, 4, QImage::Format_RGB32);
        resim.fill(Qt::red);
        ASSERT_TRUE(resim.save(yol(QStringLiteral("resimler/kart.png"))));
        // The file exists and ends in .png but holds plain text, so it can be found yet not loaded
        // as an image.
        QFile bozuk(yol(QStringLiteral("bozuk.png")));
        ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
        bozuk.write("resim değil");
        // Leaves exactly one Params row, so there is no doubt which picture folder applies.
        db().exec(QStringLiteral("DELETE FROM Params"));
        db().exec(QStringLiteral("INSERT INTO Params (Resimdizin) VALUES (:D)"),
                  {{QStringLiteral("D"), yol(QStringLiteral("resimler"))}});
    }
    QString yol(const QString& ad) const { return klasor_.filePath(ad); }
    // Removes the folder and its files when the fixture is destroyed.
    QTemporaryDir klasor_;
};

TEST_P(PictureField, AStoredPathIsFoundInThePictureFolderAndAnUnreadableOneIsKept) {
    QWidget kart;
    ResimAlani alan(&kart, QStringLiteral("PResim"), QStringLiteral("SBResimsil"), {});
    struct Durum {
        const char* ad;
        QString Saklanan;
        QString Gosterilen;
        bool Resimli;
    } durumlar[] = {
        {"moved: found in the picture folder by its name",
         QStringLiteral("C:\\Eski\\Yer\\kart.png"), yol(QStringLiteral("resimler/kart.png")), true},
        {"not a picture: the path stays for the card", yol(QStringLiteral("bozuk.png")),
         yol(QStringLiteral("bozuk.png")), false},
        {"nowhere: dropped", QStringLiteral("/yok/kayip.png"), QString(), false},
        {"none", QString(), QString(), false},
    };
    // One field serves all cases in turn, so the unreadable file also proves that the picture
    // loaded just before it is taken away.
    for (const Durum& d : durumlar) {
        alan.yukle(db(), d.Saklanan);
        EXPECT_EQ(alan.yol(), d.Gosterilen) << d.ad;
        EXPECT_EQ(!alan.Resim->pixmap().isNull(), d.Resimli) << d.ad;
    }

    alan.yukle(db(), yol(QStringLiteral("resimler/kart.png")));
    // Created after the load, so the single signal counted comes from the click on Sil.
    QSignalSpy degisti(&alan, &ResimAlani::degisti);
    alan.Sil->click();
    EXPECT_TRUE(alan.yol().isEmpty());
    EXPECT_TRUE(alan.Resim->pixmap().isNull());
    EXPECT_EQ(degisti.count(), 1);
}

ORMO_COMPANY_BACKENDS(PictureField);

} // namespace
