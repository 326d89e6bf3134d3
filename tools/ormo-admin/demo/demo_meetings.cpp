/*
 * Writes the sample customer meetings in kGorusmeler through one insert query that is used again
 * for each row. The table holds places in the demo's lists, not database keys, so the customers
 * and the staff must be in k before this runs.
 */
#include "accounts/closing_meeting_transfer_records.h"
#include "demo/demo_keys.h"
#include "platform/db/query.h"

namespace ormo::admin {

namespace {

struct DemoGorusme {
    int musteri;  // the customer's place in the demo's list
    int personel; // the staff member's place
    int sekil;    // the manner: 1 telephone, 2 face to face, 3 visit
    int gunOnce;  // how many days before today
    const char* gorusulen;
    const char* sebep;
    const char* sonuc;
};

const DemoGorusme kGorusmeler[] = {
    {0, 0, 1, 12, "Serkan Aksoy", "Konut değerleme talepleri için aylık iş hacmi",
     "Gelecek ay için 40 dosya öngörüldü."},
    {1, 1, 3, 6, "Derya Koç", "Rapor teslim sürelerinin gözden geçirilmesi",
     "Teslim süresi 5 iş gününe indirildi."},
    {7, 3, 2, 2, "İsmail Özkan", "Şantiye değerlemesi için teklif",
     "Teklif iletildi, yanıt bekleniyor."},
};

} // namespace

void DemoGorusmeleriYaz(db::Connection& c, const DemoAnahtarlari& k) {
    db::Query ekle(c, CarigorusmeEkleSql());
    for (const DemoGorusme& g : kGorusmeler) {
        CariGorusme m;
        CarigorusmeTemizle(m);
        // at() throws when the place is missing: the table as it stands needs at least eight
        // customers and four staff members.
        m.Crsirano = k.Musteriler.at(g.musteri);
        m.Personel = k.Personel.at(g.personel);
        m.Sekil = g.sekil;
        // The time is kept twice, in the date and as text in Saat, so change both together.
        m.Tarih = QDateTime(k.Bugun.addDays(-g.gunOnce), QTime(10, 30));
        m.Saat = QStringLiteral("10:30");
        m.Gorusulen = QString::fromUtf8(g.gorusulen);
        m.Sebep = QString::fromUtf8(g.sebep);
        m.Sonuc = QString::fromUtf8(g.sonuc);
        CarigorusmeKaydet(ekle, m, true);
    }
}

} // namespace ormo::admin
