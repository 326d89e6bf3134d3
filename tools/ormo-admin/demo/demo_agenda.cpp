/*
 * Fills the current week's agenda with six appointments for the first two staff members, after
 * marking both for planning. It needs the staff and customer numbers that earlier steps left in
 * DemoAnahtarlari.
 */
#include "demo/demo_keys.h"
#include "platform/db/connection.h"
#include "staff/ajanda_servisi.h"

namespace ormo::admin {

void DemoAjandaYaz(db::Connection& c, const DemoAnahtarlari& k) {
    // With fewer than two people nothing is written, since both loops index Personel up to 1.
    if (k.Personel.size() < 2)
        return;
    for (size_t i = 0; i < 2; ++i)
        c.exec(QStringLiteral("UPDATE Personel SET Planlama = 1 WHERE Persirano = :Persirano"),
               {{QStringLiteral("Persirano"), k.Personel[i]}});
    // Monday to Saturday of this week, the two experts in turn; the first visit is a customer's.
    const QDate pazartesi = k.Bugun.addDays(1 - k.Bugun.dayOfWeek());
    const struct {
        int gun;
        const char* bas;
        const char* bit;
        const char* aciklama;
    } randevular[] = {{0, "09:30:00", "10:29:59", "Ekspertiz için yerinde inceleme"},
                      {1, "11:00:00", "11:59:59", "Rapor teslimi"},
                      {2, "14:00:00", "15:29:59", "Tapu müdürlüğü"},
                      {3, "10:00:00", "10:44:59", "Banka ile değerleme toplantısı"},
                      {4, "15:00:00", "16:59:59", "Saha ziyareti"},
                      {5, "10:00:00", "11:29:59", "Haftalık değerlendirme"}};
    for (size_t i = 0; i < std::size(randevular); ++i) {
        const auto& r = randevular[i];
        AjandaKaydi a;
        a.Appid = YeniAjandaKimligi();
        // Qt counts Monday as 1 and Sunday as 7: on a Wednesday pazartesi is Bugun minus 2, on a
        // Sunday minus 6.
        a.Bastar = a.Bittar = pazartesi.addDays(r.gun);
        a.Bassaat = QString::fromLatin1(r.bas);
        a.Bitsaat = QString::fromLatin1(r.bit);
        a.Aciklama = QString::fromUtf8(r.aciklama);
        if (i == 0 && !k.Musteriler.empty())
            a.Kartsirano = k.Musteriler.front();
        // Even rows go to the first person, odd rows to the second.
        AjandaKaydiYaz(c, a, 1, k.Personel[i % 2]);
    }
}

} // namespace ormo::admin
