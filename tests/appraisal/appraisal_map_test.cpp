/*
 * Pins, byte for byte, the KML text that DegerHaritaDosyasiAc produces for a list of files. Both
 * tests create files through the fixture, run the export with their numbers, then read back the
 * first path in opened_ and compare it with a text put together from head() and lines(). So the
 * export has to run before written() is called. A parser then reads the same bytes to confirm that
 * they are well-formed XML.
 */
#include "appraisal/windows/deger_cikti.h"
#include "appraisal/windows/deger_harita_aktar.h"
#include "appraisal_analysis_fixture.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

class AppraisalMap : public AppraisalAnalysisTest {
protected:
    static QString kml() {
        return QDir(DegerCiktiKlasoru()).filePath(QStringLiteral("OrmoRapor.kml"));
    }
    // Gives empty bytes both when nothing was opened and when the file cannot be read, so either
    // failure shows as a mismatch with the expected text.
    QByteArray written() const {
        QFile f(opened_.value(0));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The reader also reports its end after an error, so the loop stops on broken input too;
    // hasError() then tells the two endings apart.
    static bool wellFormed(const QByteArray& text) {
        QXmlStreamReader r(text);
        while (!r.atEnd())
            r.readNext();
        return !r.hasError();
    }
    // Every piece gets its own line end, the last one included, so blocks can be joined with a
    // plain +.
    static QByteArray lines(std::initializer_list<const char*> l) {
        QByteArray out;
        for (const char* s : l)
            out += QByteArray(s) + "\r\n";
        return out;
    }
    // The two font literals have no comma between them and form one line; a comma there would add
    // a line end and break the comparison.
    static QByteArray head() {
        return lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                      "<kml xmlns=\"http://www.opengis.net/kml/2.2\">", "<Document>",
                      "<name>Document.kml</name>", "<open>1</open>", "<Style id=\"OrmoStyle\">",
                      "<BalloonStyle>", "<bgColor>ffffffbb</bgColor>", "<text><![CDATA[",
                      "<b><font color=\"#CC0000\" charset=\"UTF-8\" "
                      "size=\"+3\">$[name]<br/></font></b>",
                      "<font face=\"Courier\">$[description]</font>", "]]></text>",
                      "</BalloonStyle>", "</Style>"});
    }
};

TEST_P(AppraisalMap, TheMapOfASmallListInListOrder) {
    addCustomer(12, QStringLiteral("K12"), QStringLiteral("Kar & Zarar <Çağ> Ltd"));
    addStatus(3, QStringLiteral("Görüldü & Onay"));
    // The last two values swap places in the output, the second one coming first, and the blanks
    // around it are trimmed.
    const int ilk = file({"R1", QDate(2024, 3, 1), 1, 1, 3, 0, 7, 0, 0, QStringLiteral("41,0082"),
                          QStringLiteral(" 28,9784 ")});
    const int dis = file({"R<2>&€", QDate(2024, 3, 2), 1, 3, 0, 9, 12, 0, 0, QStringLiteral("39.9"),
                          QStringLiteral("32.8&")});
    const int yarim =
        file({"R3", QDate(2024, 3, 3), 1, 1, 3, 0, 7, 0, 0, QStringLiteral("40"), {}});
    const int yok = file({"R4", {}, 1, 1, 0, 0, 0, 0, 0, QStringLiteral("1"), QStringLiteral("2")});
    // Placemarks follow this order, not the order of creation: R<2>, R4, R1. R3 lacks its second
    // coordinate and 999 is no file created here, so both are skipped without a message or an
    // empty placemark.
    DegerHaritaDosyasiAc(nullptr, {dis, yarim, yok, ilk, 999});
    ASSERT_EQ(opened_, QStringList{kml()});
    EXPECT_TRUE(kml().startsWith(cache_.path())); // the program's own folder
    const QByteArray expected =
        head() +
        lines({"<Placemark>", "<name>R&lt;2&gt;&amp;€</name>", "<styleUrl>#OrmoStyle</styleUrl>",
               "<description>", "Kar &amp; Zarar &lt;Cag&gt; Ltd<br/>", "Tarih : 02.03.2024<br/>",
               "Eksper : Dis Eksper Ltd<br/>", "Durum : Goruldu &amp; Onay", "</description>",
               "<Point>", "<coordinates>32.8&amp;,39.9</coordinates>", "</Point>",
               "</Placemark>"}) +
        lines({"<Placemark>", "<name>R4</name>", "<styleUrl>#OrmoStyle</styleUrl>", "<description>",
               "<br/>", "Tarih : <br/>", "Eksper : <br/>", "Durum : Talep Alindi", "</description>",
               "<Point>", "<coordinates>2,1</coordinates>", "</Point>", "</Placemark>"}) +
        lines({"<Placemark>", "<name>R1</name>", "<styleUrl>#OrmoStyle</styleUrl>", "<description>",
               "Ormo Bankasi<br/>", "Tarih : 01.03.2024<br/>", "Eksper : Ayse Yilmaz<br/>",
               "Durum : Talep Alindi", "</description>", "<Point>",
               "<coordinates>28,9784,41,0082</coordinates>", "</Point>", "</Placemark>"}) +
        lines({"</Document>", "</kml>"});
    EXPECT_EQ(written(), expected);
    EXPECT_TRUE(wellFormed(written()));
}

TEST_P(AppraisalMap, AListWithoutLocatedFilesGivesAnEmptyMapAndIsOpened) {
    const int r = file({"R1", QDate(2024, 3, 1), 1, 1, 3, 0, 7});
    DegerHaritaDosyasiAc(nullptr, {r});
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(written(), head() + lines({"</Document>", "</kml>"}));
    EXPECT_TRUE(wellFormed(written()));

    // A file that cannot be made is told and nothing is opened.
    opened_.clear();
    QFile::remove(kml());
    // A folder under the map's own name makes the file impossible to create. The earlier map must
    // be removed first, since mkpath fails where a plain file has that name.
    ASSERT_TRUE(QDir().mkpath(kml()));
    ScriptedMessages m;
    m.expect(QStringLiteral("Dosya oluşturulamadı !.."));
    DegerHaritaDosyasiAc(nullptr, {r});
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_TRUE(m.allAnswered());
}

ORMO_COMPANY_BACKENDS(AppraisalMap);

} // namespace
