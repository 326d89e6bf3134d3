#pragma once

#include "cheques/cek_filtre.h"
#include "cheques/windows/belge_portfoyu.h"

class TFceknew;

namespace ormo::db {
class Connection;
}

// "Çekler": every cheque, received and given. Cheques are entered, copied (also to the next
// month), edited, inspected and deleted through the cheque dialog and the cheque service; a
// cheque of a bordereau, of another origin, moved from the portfolio or posted is not changed
// here. The list has four quick filters, thirteen sorts and searches in the sorted column.
class TFcekler : public BelgePortfoyu {
    Q_OBJECT
public:
    explicit TFcekler(QWidget* parent = nullptr);

    CekFiltresi Filtre; // the detailed filter, cleared with the window

    QComboBox* Cektip; // the kind of a new cheque
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* Bincele;
    QPushButton* BDurum;
    QPushButton* BYazdir;
    QPushButton* BCikis;

protected:
    QString secim() const override;
    void ekKosullar(FiltreKosulu& Kosul) const override;
    QString filtreEtiketi() const override;
    void prepare() override;
    void basimiHazirla(ormo::report::Report& Rapor, int Anahtar) override;

private:
    void BYeniClick();
    void kopyala(bool SonrakiAy);
    void BDuzeltClick();
    void BinceleClick();
    void BSilClick();
    void BDurumClick();
    bool yukle(TFceknew& F, int Mod);
    void kaydet(TFceknew& F, int Mod);
    void devirIslemi(int Islem);
    void ciroKontrolu();
    void durumKontrolu();
};

// The print of one cheque on a loaded layout: the company and user, "Tutyazi" (the amount in
// words), the cheque with its account, its endorsee, kind and status names; the account's
// balance recomputed from its movements.
void CekBasimiHazirla(ormo::db::Connection& Baglanti, ormo::report::Report& Rapor, int Csirano);
