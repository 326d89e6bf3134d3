/*
 * Turns a print choice for delivery notes into the list of notes to print, and one listed note
 * into the values for its document. The mode becomes a request, BelgeBasimListesi runs it on the
 * Irsaliye table, and the callback collects the key and total of each row.
 */
#include "orders/irsaliye_basim.h"

#include "platform/db/query.h"
#include "shell/util/amounts_in_words.h"
#include "stock/belge_basim_listesi.h"

namespace {

constexpr int kSatisIrsaliyesi = 2;

} // namespace

std::vector<IrsaliyeBasimBasligi> IrsaliyeBasimListesiAc(ormo::db::Connection& Baglanti,
                                                         const IrsaliyeBasimSecimi& Secim) {
    BelgeBasimIstegi istek;
    istek.Sirano = Secim.Sirano;
    istek.Tur = kSatisIrsaliyesi;
    switch (Secim.Mod) {
    case 1:
        istek.Kapsam = BelgeBasimKapsami::Belge;
        break;
    // Modes 2 and 3 differ only in where the caller got Onek; mode 4 leaves the request's prefix
    // at its default.
    case 2:
    case 3:
        istek.Kapsam = BelgeBasimKapsami::Gunu;
        istek.Onek = Secim.Onek;
        break;
    case 4:
        istek.Kapsam = BelgeBasimKapsami::Gunu;
        break;
    case 5:
        istek.Kapsam = BelgeBasimKapsami::GunuNodan;
        break;
    default:
        // An unknown mode gives an empty list before the database is asked.
        return {};
    }
    std::vector<IrsaliyeBasimBasligi> out;
    // The callback reads by name, so its columns have to be in the select list.
    BelgeBasimListesi(Baglanti,
                      {QStringLiteral("Irsaliye"), QStringLiteral("Itur"), QStringLiteral("Itarih"),
                       QStringLiteral("Ibelgeno")},
                      QStringLiteral("Sirano, Itutar"), istek, [&](const ormo::db::Query& q) {
                          out.push_back({q.asInt(QStringLiteral("Sirano")),
                                         q.asDouble(QStringLiteral("Itutar"))});
                      });
    return out;
}

QVariantMap IrsaliyeBelgeDegerleri(const IrsaliyeBasimBasligi& Irsaliye) {
    return {
        {QStringLiteral("IRSALIYENO"), QString::number(Irsaliye.Sirano)},
        {QStringLiteral("YAZIYLA"), YaziyaCevir(QString(), QString(), Irsaliye.Itutar)},
    };
}
