/*
 * Fills a read-only window with one contract, its customer and its cash box. The constructor only
 * builds empty labels and the leave button; Goster then runs a single query for a contract number
 * and sets the label texts from the one row it reads. Nothing is kept between calls except those
 * texts, so the same window can show another contract by calling Goster again. The result tells
 * the caller whether there was a contract to show.
 */
#include "instalments/windows/tfmusshowsoz.h"

#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using ormo::ui::named;

TFMusshowsoz::TFMusshowsoz(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FMusshowsoz"));
    setWindowTitle(QStringLiteral("Sözleşme Bilgileri ..."));
    auto* govde = new QWidget(this);
    // The object names must keep their leading L, because Goster finds the labels to empty by that
    // letter.
    const auto etiket = [govde](const char* ad) {
        return named(new QLabel(govde), QString::fromLatin1(ad));
    };
    LKod = etiket("LKod");
    LAd = etiket("LAd");
    LTelefon = etiket("LTelefon");
    LTarih = etiket("LTarih");
    LTutar = etiket("LTutar");
    LTaksitsay = etiket("LTaksitsay");
    LTakbastar = etiket("LTakbastar");
    LPesmiktar = etiket("LPesmiktar");
    LPestarih = etiket("LPestarih");
    LKasa = etiket("LKasa");
    LAciklama = etiket("LAciklama");
    LGiren = etiket("LGiren");
    LDuzelten = etiket("LDuzelten");
    ormo::ui::Form f(govde);
    f.row(QStringLiteral("Müşteri"), {LKod, LAd})
        .row(QStringLiteral("Telefon"), {LTelefon})
        .row(QStringLiteral("Satış Tarihi"), {LTarih})
        .row(QStringLiteral("Satış Tutarı"), {LTutar})
        .row(QStringLiteral("Taksit Sayısı"), {LTaksitsay})
        .row(QStringLiteral("Taksit Baş.Tarihi"), {LTakbastar})
        .row(QStringLiteral("Peşinat Miktarı"), {LPesmiktar})
        .row(QStringLiteral("Peşinat Tarihi"), {LPestarih})
        .row(QStringLiteral("Kasa"), {LKasa})
        .row(QStringLiteral("Açıklama"), {LAciklama})
        .row(QStringLiteral("Giren"), {LGiren})
        .row(QStringLiteral("Düzelten"), {LDuzelten});
    BCikis = ormo::ui::button(this, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(govde);
    l->addWidget(BCikis, 0, Qt::AlignRight);
}

bool TFMusshowsoz::Goster(int Sirano) {
    // The joins are LEFT joins so that a contract still shows when its customer or cash box row is
    // gone; only the joined fields are then without a value. An inner join would report such a
    // contract as not found.
    ormo::db::Query q(
        ormo::ui::shellHooks().database(),
        QStringLiteral("SELECT Sozlesme.*, Musteri.Kod, Musteri.Ad, Musteri.Soyad, "
                       "Musteri.Telefon1, Kasa.Kasaadi FROM Sozlesme LEFT JOIN Musteri ON "
                       "Sozlesme.Musteri = Musteri.Sirano LEFT JOIN Kasa ON Sozlesme.Kasasira = "
                       "Kasa.Sirano WHERE Sozlesme.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    if (q.eof()) {
        // Empties the labels first, so the previous contract does not stay on screen beside the
        // warning. The search goes down through the child widgets and so reaches the labels inside
        // govde; labels whose name does not start with L keep their text.
        for (QLabel* l : findChildren<QLabel*>())
            if (l->objectName().startsWith(u'L'))
                l->clear();
        ormo::ui::shellHooks().warn(QStringLiteral("Sözleşme Bilgilerine Ulaşılamadı !.."), 10001);
        return false;
    }
    const auto metin = [&q](const char* alan) { return q.asText(QString::fromLatin1(alan)); };
    const auto tutar = [&q](const char* alan) {
        return ormo::numeric::groupedNumber(q.asDouble(QString::fromLatin1(alan)), 2);
    };
    // Joins who, date and time into one text: the name, two spaces, the short date, " - " and the
    // time as stored.
    const auto damga = [&](const char* kim, const char* tarih, const char* saat) -> QString {
        return metin(kim) + QStringLiteral("  ") +
               ormo::shortDateText(q.asDate(QString::fromLatin1(tarih))) + QStringLiteral(" - ") +
               metin(saat);
    };
    LKod->setText(metin("Kod"));
    // trimmed() drops the joining space when one part is empty: "Ayşe" with no surname gives
    // "Ayşe", not "Ayşe ".
    LAd->setText(QString(metin("Ad") + u' ' + metin("Soyad")).trimmed());
    LTelefon->setText(metin("Telefon1"));
    LTarih->setText(ormo::shortDateText(q.asDate(QStringLiteral("Tarih"))));
    LTutar->setText(tutar("Tutar"));
    LTaksitsay->setText(QString::number(q.asInt(QStringLiteral("Taksitsay"))));
    LTakbastar->setText(ormo::shortDateText(q.asDate(QStringLiteral("Takbastar"))));
    LPesmiktar->setText(tutar("Pesmiktar"));
    LPestarih->setText(ormo::shortDateText(q.asDate(QStringLiteral("Pestarih"))));
    LKasa->setText(metin("Kasaadi"));
    LAciklama->setText(metin("Aciklama"));
    LGiren->setText(damga("Acan", "Actarih", "Acsaat"));
    LDuzelten->setText(damga("Degistiren", "Degtarih", "Degsaat"));
    return true;
}
