#include "demo/demo_keys.h"

#include "ledger/mali_tablo.h"
#include "platform/db/connection.h"

namespace ormo::admin {

void DemoMaliTablolariYaz(db::Connection& Genel) {
    // The statements are the installation's: a second demo company finds them there.
    if (Genel.scalar(QStringLiteral("SELECT COUNT(*) FROM Tablobas")).toInt() > 0)
        return;
    for (const auto& [tip, ad] : {std::pair{1, QStringLiteral("Bilanço")},
                                  std::pair{3, QStringLiteral("Özet Gelir Tablosu")}}) {
        MaliTabloBasligi b;
        b.Tabloadi = ad;
        b.Aciklama = QStringLiteral("Tek Düzen Hesap Planına Göre");
        b.Tablotip = tip;
        MaliTabloBasligiKaydet(Genel, 1, b);
        MaliTabloSablonuYaz(Genel, b);
    }
}

} // namespace ormo::admin
