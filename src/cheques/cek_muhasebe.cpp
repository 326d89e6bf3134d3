#include "cheques/cek_muhasebe.h"

#include "platform/db/posted_mark.h"

const ormo::db::PostedMark& CekMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Cek"), QStringLiteral("Csirano")};
    return m;
}

const ormo::db::PostedMark& CekdurumMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Cekdurum"), QStringLiteral("Sirano")};
    return m;
}

const ormo::db::PostedMark& SenetMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Senet"), QStringLiteral("Ssirano")};
    return m;
}

const ormo::db::PostedMark& SendurumMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Sendurum"), QStringLiteral("Sirano")};
    return m;
}
