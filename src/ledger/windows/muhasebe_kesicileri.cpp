/*
 * Connects other areas' requests for a voucher to the ledger's posting dialog, and their unlink
 * requests to the voucher service. Both posting hooks end in fisKes, which refuses unsupported
 * documents, asks the database whether posting is still allowed, and only then opens the dialog.
 * Database errors are caught and shown as messages, so they do not reach the calling window.
 */
#include "ledger/windows/muhasebe_kesicileri.h"

#include "accounts/windows/komsu_bolumler.h"
#include "ledger/fatura_fisi.h"
#include "ledger/muhasebe_fisi.h"
#include "ledger/windows/tfmuhfisnew.h"
#include "platform/db/db_error.h"
#include "platform/messages/messages.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/shell_hooks.h"

#include <QLabel>

namespace {

// Kinds whose builder comes later, the bulk voucher, and invoice types without posting rules, are
// not offered.
bool fisKes(QWidget* parent, const MuhasebeFisiIstegi& i, int& Muhfisno) {
    if (!MuhFisServisi::BelgeKesilebilir(i.IslemTipi) ||
        (i.IslemTipi == 1 && !FaturaTipiMuhasebelesir(i.AltTip))) {
        KullanilamayanBolumMesaji();
        return false;
    }
    // Read again: the list's row may be older than another user's posting.
    try {
        const QString red =
            MuhFisServisi(ormo::ui::shellHooks().database()).MuhasebelestirmeReddi(i);
        // An empty text means no objection; otherwise the text itself is the message shown.
        if (!red.isEmpty()) {
            UyariMesaj(red, 10001);
            return false;
        }
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 10001);
        return false;
    }
    TFMuhFisNew F(parent);
    F.IslemTipi = i.IslemTipi;
    F.BelgeSirano = i.BelgeSirano;
    F.AltTip = i.AltTip;
    F.OlmasiGerekenTutar = i.OlmasiGerekenTutar;
    F.OlmasiGerekenEk = i.OlmasiGerekenEk;
    F.VadeMetni = i.VadeMetni;
    if (F.exec() != 1)
        return false;
    // The voucher number is read from the dialog's label, and only after a result of 1; on every
    // other path Muhfisno keeps the caller's value.
    Muhfisno = F.LMuhfisNo->text().toInt();
    return true;
}

} // namespace

void MuhasebeKesicileriniKur() {
    MuhasebeIstegiKesiciKur(fisKes);
    MuhasebeFisiKesiciKur(
        [](QWidget* p, int BelgeTipi, int Belgesira, int Tur, double Tutar, int& Muhfisno) {
            // The request is filled by position, so the order must follow the struct's members;
            // the last two are left at 0 and empty.
            return fisKes(p, {BelgeTipi, Belgesira, Tur, Tutar, 0, {}}, Muhfisno);
        });
    MuhasebeBaglantiKopariciKur([](int BelgeTipi, int Muhfisno, int Belgesira, double Tutar) {
        // Dm is tested before its connection is used below.
        if (!MuhFisServisi::BaglantiKoparilabilir(BelgeTipi) || !Dm) {
            KullanilamayanBolumMesaji();
            return;
        }
        try {
            MuhFisServisi(Dm->DBK_Ormodb)
                .MuhFisBaglantiKopar(BelgeTipi, Muhfisno, Belgesira, Tutar);
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), 10001);
        }
    });
}
