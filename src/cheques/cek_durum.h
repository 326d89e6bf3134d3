#pragma once

#include "cheques/cek_record.h"
#include "cheques/durum_degisimi.h"

namespace ormo::db {
class Connection;
}

// The status changes of cheques: where a cheque keeps what its statuses hold, and the change
// itself through the shared status engine.
const DurumHaritasi& CekDurumHaritasi();
DurumBelgesi CekDurumBelgesi(const CekKaydi& Kayit);

// The change the status dialog asked for; the cheque as it was left.
DurumBelgesi CekDurumDegistir(ormo::db::Connection& Baglanti, const DurumIstegi& Istek);

// Deletes one history row not posted to the ledger, read again inside the delete; the cheque's
// status and postings stay. Refused with the posted row's text; false when it was gone.
bool CekdurumSatiriSil(ormo::db::Connection& Baglanti, int Sirano);
QString CekDurumuMuhasebelesmisMesaji();

// A received carried-over cheque moved through the carried-over menu keeps its status here.
QString CekDevirDurumuEngeli();
// "Bu Çekin Durumu Başka Bir Kullanıcı Tarafından Değiştirilmiş !.."
QString CekDurumuDegismisMesaji();
// The received-side names of the statuses (index = status) and the given-side ones.
const QStringList& AlinanCekDurumlari();
const QStringList& VerilenCekDurumlari();
