#pragma once

#include "cheques/durum_degisimi.h"
#include "cheques/senet_record.h"

namespace ormo::db {
class Connection;
}

// The status changes of promissory notes: where a note keeps what its statuses hold, and the
// change itself through the shared status engine.
const DurumHaritasi& SenetDurumHaritasi();
DurumBelgesi SenetDurumBelgesi(const SenetKaydi& Kayit);

// The change the status dialog asked for; the note as it was left.
DurumBelgesi SenetDurumDegistir(ormo::db::Connection& Baglanti, const DurumIstegi& Istek);

// "Bu Senedin Durumu Başka Bir Kullanıcı Tarafından Değiştirilmiş !.."
QString SenetDurumuDegismisMesaji();
// One history row not posted to the ledger, as CekdurumSatiriSil does for cheques.
bool SendurumSatiriSil(ormo::db::Connection& Baglanti, int Sirano);
