#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Connection;
class Query;
} // namespace ormo::db

// The documents of one table a print run of its list covers (invoices, delivery notes …), in the
// order of their document number (compared the Turkish way, as the lists sort it), then by key.
// Every value reaches the query bound.

// The table and its type, date and document number columns.
struct BelgeBasimTablosu {
    QString Tablo;
    QString TurSutunu;
    QString TarihSutunu;
    QString NoSutunu;
};

// What the run covers: the one document Sirano; the documents of type Tur of its date (those
// whose number starts with Onek, where one is given); those of its date from its number on; or
// those whose number lies from Basno to Bitno. The date and number are the document's as
// stored, whatever a list showed of them.
enum class BelgeBasimKapsami { Belge, Gunu, GunuNodan, NoAraligi };

struct BelgeBasimIstegi {
    BelgeBasimKapsami Kapsam = BelgeBasimKapsami::Belge;
    int Sirano = 0;
    int Tur = 0;
    QString Onek;
    QString Basno, Bitno;
    bool TarihSayi = false; // the stored date is bound as a number (an empty one as 0)
};

// Runs over the rows with columns Sutunlar, calling Satir on each; nothing when the document of
// a date-bound run is not there.
void BelgeBasimListesi(ormo::db::Connection& Baglanti, const BelgeBasimTablosu& Tablo,
                       const QString& Sutunlar, const BelgeBasimIstegi& Istek,
                       const std::function<void(const ormo::db::Query&)>& Satir);
