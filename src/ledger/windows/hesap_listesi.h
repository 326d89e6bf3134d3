#pragma once

#include "ledger/hesplan_liste.h"
#include "platform/ui/list_window.h"

struct HesplanKaydi;

// What the chart window and the account picker share: the list of accounts under a filter,
// sorted by one of the seven sort columns (searched in it), the filter dialog, and the entry
// dialog opened on the current account.
class HesapListesi : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    HesapListesi(const QString& Baslik, QWidget* parent);

    HesplanFiltresi Filtre;
    int SiralamaNo = 1; // 1..7 by HesplanSiralamaAlanlari, 0 any other column

    // Reopens the list with the current filter in the order of that column (its name in any
    // case, "HESAPKOD"...) and sets SiralamaNo.
    void HesapListesiAc(const QString& Alan);
    // The filter dialog; on its 1 the list takes its values; the list is read again either way.
    void Filitre();
    // The entry dialog in mode 1 (a cleared record), 2 edit, 3 copy (mode 1 with the current
    // account) or 4 view; true when it saved, Kayit then holding the account.
    bool HesapGirisi(int Islem, HesplanKaydi& Kayit);

    QPushButton* BYeni = nullptr;
    QPushButton* BDuzelt = nullptr;
    QPushButton* BKopyala = nullptr;

protected:
    // "Yeni - F7", "Düzelt - F8" and "Kopyala-F6" with their menu entries, under the ledger
    // rights 2 (new, copy) and 3 (edit); each opens the entry dialog and, after a save, Kaydedildi.
    void GirisDugmeleriniKur(const std::function<void(int Islem, const HesplanKaydi&)>& Kaydedildi);
    // "Filitre" (Ctrl+F) and "Kayıt Bilgisi" (Ctrl+B) of the pop-up menu.
    void FiltreVeKayitBilgisiKur();
    // Whether the rows carry their balances; the picker's never do.
    virtual bool Bakiyeli() const { return false; }
    // The list's query under the filter, and its caption.
    void ListeyiKur();

private:
    QString baslik_;
};

// The entry dialog for one account: Islem as in HesapListesi::HesapGirisi, Hesapkod the account
// it opens on (the proposed code for a new one), Hesapadi a proposed name for a new one.
bool HesapGirisiAc(QWidget* parent, int Islem, const QString& Hesapkod, HesplanKaydi& Kayit,
                   const QString& Hesapadi = {});
