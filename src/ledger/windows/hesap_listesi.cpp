/*
 * Supplies what an account list window inherits: sort columns with a search tied to them, entry
 * buttons, the filter and the query. A derived constructor adds its own grid columns and calls the
 * two set-up methods; its prepare clears Filtre and calls ListeyiKur, which turns the filter into
 * a query. A button click goes through HesapGirisi, which finds the current code, to
 * HesapGirisiAc, which runs the dialog and hands back the record. That last function needs no
 * list, so it can also be called with a proposed code and name.
 */
#include "ledger/windows/hesap_listesi.h"

#include "ledger/hesplan_record.h"
#include "ledger/windows/tfhesplfilitre.h"
#include "ledger/windows/tfhesplnew.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/shell_hooks.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShortcut>

HesapListesi::HesapListesi(const QString& Baslik, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), baslik_(Baslik) {
    for (const char* a : HesplanSiralamaAlanlari)
        addSortColumn(QLatin1String(a), QStringLiteral("Hesplan.") + QLatin1String(a));
    setDefaultOrder(QStringLiteral("Hesplan.Hesapkod"));
    setSearchField(QStringLiteral("Hesapkod"));
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [this] { setSearchText({}); });
    // After the list's own sorting by the clicked title: the number and the search follow it.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The index is used to look up a column, so -1 or one past the end must stop here.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        const QString alan = rows().column(sutun).field;
        SiralamaNo = HesplanSiralamaNo(alan);
        // Number 0 means the clicked title is none of the sort columns; the search then gets an
        // empty field name instead of keeping the previous column.
        setSearchField(SiralamaNo ? alan : QString());
        setSearchText({});
    });
}

void HesapListesi::GirisDugmeleriniKur(
    const std::function<void(int, const HesplanKaydi&)>& Kaydedildi) {
    // Takes the address of the button member because addAction returns the button only after the
    // callback has been built; the member is read at the click, when it is set.
    const auto giris = [this, Kaydedildi](QPushButton* const* dugme, int Islem) {
        if (!buttonActs(*dugme))
            return;
        HesplanKaydi k;
        if (HesapGirisi(Islem, k))
            Kaydedildi(Islem, k);
    };
    BYeni = addAction(ormo::ui::ListAction::New, QStringLiteral("BYeni"),
                      QStringLiteral("Yeni - F7"), [=, this] { giris(&BYeni, 1); });
    BDuzelt = addAction(ormo::ui::ListAction::Edit, QStringLiteral("BDuzelt"),
                        QStringLiteral("Düzelt - F8"), [=, this] { giris(&BDuzelt, 2); });
    BKopyala = addAction(ormo::ui::ListAction::Copy, QStringLiteral("BKopyala"),
                         QStringLiteral("Kopyala-F6"), [=, this] { giris(&BKopyala, 3); });
    setRightsField(QStringLiteral("Muhasebe"));
    setRight(2, {BYeni, BKopyala});
    setRight(3, {BDuzelt});
    addButtonEntry(QStringLiteral("Yeni Hesap"), BYeni);
    addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
}

void HesapListesi::FiltreVeKayitBilgisiKur() {
    addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                  [this] { Filitre(); });
    addPopupEntry(QStringLiteral("Kayıt Bilgisi"), QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!isEmpty())
            KayitBilgisiGoster(24, currentKey().toInt(), this);
    });
}

void HesapListesi::ListeyiKur() {
    // Bakiyeli() is virtual, so a derived window must have settled its answer before calling this.
    const HesplanListeSorgusu s = HesplanListesi(Filtre, Bakiyeli(), Bakiyeli());
    setQuery(s.Select, QStringLiteral("Sirano"), s.Bagla);
    setWindowTitle(baslik_ +
                   (Filtre.Bos() ? QStringLiteral(" ...") : QStringLiteral(" [Filitreli]")));
}

void HesapListesi::HesapListesiAc(const QString& Alan) {
    SiralamaNo = HesplanSiralamaNo(Alan);
    ListeyiKur();
    // Must return before the array access below: number 1 reads element 0, so number 0 would read
    // element -1.
    if (SiralamaNo == 0) {
        refresh();
        return;
    }
    const QString alan = QLatin1String(HesplanSiralamaAlanlari[SiralamaNo - 1]);
    setSearchField(alan);
    sortBy(alan);
}

void HesapListesi::Filitre() {
    TFHesplfilitre F(this);
    if (F.exec() == 1)
        F.Al(Filtre);
    ListeyiKur();
    refresh();
}

bool HesapListesi::HesapGirisi(int Islem, HesplanKaydi& Kayit) {
    if (Islem != 1 && isEmpty())
        return false;
    const QString kod =
        Islem == 1 ? QString() : currentValue(QStringLiteral("Hesapkod")).toString();
    return HesapGirisiAc(this, Islem, kod, Kayit);
}

bool HesapGirisiAc(QWidget* parent, int Islem, const QString& Hesapkod, HesplanKaydi& Kayit,
                   const QString& Hesapadi) {
    TFHesplnew F(parent);
    HesplanTemizle(F.Kayit);
    if (Islem == 1) {
        F.Kayit.Hesapkod = Hesapkod.left(20);
        F.Kayit.Hesapadi = Hesapadi.left(50);
    } else if (!F.HesapOku(Hesapkod)) {
        F.hooks().warn(QStringLiteral("Hesaba Hesaba Ait Bilgiler Bulunamadı !.."), 10001);
        return false;
    }
    // A copy has loaded the source account but is saved as a new one: Islem 3 becomes Mod 1, while
    // 1, 2 and 4 pass through unchanged.
    F.Kayit.Mod = Islem == 3 ? 1 : Islem;
    if (F.exec() != 1)
        return false;
    // Assigned only after a save, so a cancelled dialog leaves the caller's record as it was.
    Kayit = F.Kayit;
    return true;
}
