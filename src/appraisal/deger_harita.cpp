/*
 * Turns a list of appraisal file keys into a KML document in two steps. The first reads the files
 * with their looked-up texts in batches and puts them back into the order of the caller's list,
 * since an IN list promises none. The second works on those records alone, without the database:
 * it drops the files that lack a coordinate and sets the placemarks between a fixed head and tail.
 */
#include "appraisal/deger_harita.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>
#include <QStringList>

namespace {

constexpr int kParca = 500; // keys bound per statement

// Escapes for element content only, where a plain double quote is allowed; the result does not fit
// a quoted attribute. A typed "&quot;" survives, because its ampersand has already become "&amp;"
// when the quotes are turned back.
QString xml(const QString& metin) {
    return metin.toHtmlEscaped().replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// The letters are converted before the escaping, so whatever the conversion returns is escaped
// too.
QString harf(const QString& metin) {
    return xml(TurkceHarfCevir(metin));
}

} // namespace

std::vector<DegerHaritaDosyasi> DegerHaritaDosyalari(ormo::db::Connection& c,
                                                     const QList<int>& Siranolar) {
    // Keyed by Sirano so that the loop at the end can look files up in list order.
    QHash<int, DegerHaritaDosyasi> okunan;
    // 1200 keys run as three statements of 500, 500 and 200. An empty list runs none, so an empty
    // IN () is never sent.
    for (qsizetype bas = 0; bas < Siranolar.size(); bas += kParca) {
        const QList<int> parca = Siranolar.mid(bas, kParca);
        QStringList yerler;
        for (qsizetype i = 0; i < parca.size(); ++i)
            yerler << QStringLiteral(":S%1").arg(i);
        // The left joins keep a file whose customer, expert or status has no row; an inner join
        // would drop it from the map.
        ormo::db::Query q(
            c, QStringLiteral(
                   "SELECT Degertalep.Sirano, Degertalep.Raporno, Carikart.Unvan, "
                   "Degertalep.Tarih, Discari.Unvan AS Ekspercarihes, Eksperper.Perissoy AS "
                   "Eksperpersonel, Degertip.Aciklama AS Degerdurum, Degertalep.Eksenlem, "
                   "Degertalep.Eksboylam FROM Degertalep "
                   "LEFT JOIN Carikart ON Carikart.Crsirano = Degertalep.Crsirano "
                   "LEFT JOIN Personel Eksperper ON Eksperper.Persirano = Degertalep.Eksper "
                   "LEFT JOIN Carikart Discari ON Discari.Crsirano = Degertalep.Ekspercari "
                   "LEFT JOIN Degertip ON Degertip.Degtipsira = Degertalep.Durum "
                   "WHERE Degertalep.Sirano IN (") +
                   yerler.join(QStringLiteral(", ")) + u')');
        // The names restart at S0 in each batch and must match the placeholders built above.
        for (qsizetype i = 0; i < parca.size(); ++i)
            q.bind(QStringLiteral("S%1").arg(i), parca.at(i));
        for (q.open(); !q.eof(); q.next()) {
            DegerHaritaDosyasi d;
            d.Raporno = q.asText(QStringLiteral("Raporno"));
            d.Unvan = q.asText(QStringLiteral("Unvan"));
            d.Tarih = q.asDate(QStringLiteral("Tarih"));
            d.Ekspercarihes = q.asText(QStringLiteral("Ekspercarihes"));
            d.Eksperpersonel = q.asText(QStringLiteral("Eksperpersonel"));
            d.Degerdurum = q.asText(QStringLiteral("Degerdurum"));
            d.Eksenlem = q.asText(QStringLiteral("Eksenlem"));
            d.Eksboylam = q.asText(QStringLiteral("Eksboylam"));
            okunan.insert(q.asInt(QStringLiteral("Sirano")), d);
        }
    }
    std::vector<DegerHaritaDosyasi> dosyalar;
    // A key listed twice gives its file twice.
    for (int sirano : Siranolar) {
        const auto it = okunan.constFind(sirano);
        if (it != okunan.constEnd())
            dosyalar.push_back(it.value());
    }
    return dosyalar;
}

QByteArray DegerKmlMetni(const std::vector<DegerHaritaDosyasi>& Dosyalar) {
    // The style is declared once and each placemark refers to it by its id, so the two names must
    // stay equal. The viewer fills $[name] and $[description] from the placemark clicked; CDATA
    // keeps the HTML from being read as KML.
    QStringList satirlar{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<kml xmlns=\"http://www.opengis.net/kml/2.2\">"),
        QStringLiteral("<Document>"),
        QStringLiteral("<name>Document.kml</name>"),
        QStringLiteral("<open>1</open>"),
        QStringLiteral("<Style id=\"OrmoStyle\">"),
        QStringLiteral("<BalloonStyle>"),
        QStringLiteral("<bgColor>ffffffbb</bgColor>"),
        QStringLiteral("<text><![CDATA["),
        QStringLiteral("<b><font color=\"#CC0000\" charset=\"UTF-8\" "
                       "size=\"+3\">$[name]<br/></font></b>"),
        QStringLiteral("<font face=\"Courier\">$[description]</font>"),
        QStringLiteral("]]></text>"),
        QStringLiteral("</BalloonStyle>"),
        QStringLiteral("</Style>"),
    };
    for (const DegerHaritaDosyasi& d : Dosyalar) {
        // A blank coordinate locates nothing, as an empty one.
        const QString boylam = d.Eksboylam.trimmed(), enlem = d.Eksenlem.trimmed();
        if (boylam.isEmpty() || enlem.isEmpty())
            continue;
        // The external expert goes first; the staff expert shows only when there is no external
        // title.
        const QString eksper = d.Ekspercarihes.isEmpty() ? d.Eksperpersonel : d.Ekspercarihes;
        // KML wants the longitude before the latitude: latitude 41.0 and longitude 29.0 are
        // written as 29.0,41.0.
        satirlar << QStringLiteral("<Placemark>")
                 << QStringLiteral("<name>") + xml(d.Raporno) + QStringLiteral("</name>")
                 << QStringLiteral("<styleUrl>#OrmoStyle</styleUrl>")
                 << QStringLiteral("<description>") << harf(d.Unvan) + QStringLiteral("<br/>")
                 << QStringLiteral("Tarih : ") + xml(ormo::shortDateText(d.Tarih)) +
                        QStringLiteral("<br/>")
                 << QStringLiteral("Eksper : ") + harf(eksper) + QStringLiteral("<br/>")
                 << QStringLiteral("Durum : ") + harf(d.Degerdurum)
                 << QStringLiteral("</description>") << QStringLiteral("<Point>")
                 << QStringLiteral("<coordinates>") + xml(boylam) + u',' + xml(enlem) +
                        QStringLiteral("</coordinates>")
                 << QStringLiteral("</Point>") << QStringLiteral("</Placemark>");
    }
    satirlar << QStringLiteral("</Document>") << QStringLiteral("</kml>");
    // join only separates the lines, so the last one gets its line ending here.
    return (satirlar.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
