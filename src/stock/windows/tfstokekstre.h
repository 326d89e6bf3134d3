#pragma once

#include "platform/db/background_work.h"
#include "platform/ui/list_window.h"
#include "stock/stok_ekstre.h"
#include "stock/windows/stok_kart_etiketleri.h"

#include <QHash>
#include <QSet>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormo::report {
class Report;
}
namespace ormo::ui {
class DateEdit;
}

// "Stok Ekstresi": the movements of one card over a period, after the opening row of what came
// before, narrowed to an account and a warehouse, with the totals in, out and net. The rows are
// the statement's work table, read as the grid shows them; printing (kind 97) carries the
// running balance in the grid's order. The opener sets the card, whether purchase invoices may
// be opened and, for an account, CariModu 2 with the key in LCrsirano, then shows it modally.
class TFstokekstre : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFstokekstre(QWidget* parent = nullptr);

    int Stsirano = 0;
    bool AlisIzni = false; // the purchase and sales-return invoices (types 13, 15) may be opened
    int CariModu = 1;      // 1 every account, 2 the account in LCrsirano

    StokKartEtiketleri Kart;
    ormo::ui::DateEdit* EBastar;
    ormo::ui::DateEdit* EBittar;
    QCheckBox* EDevir;
    QComboBox* EDepokod;
    QToolButton* SbDepo;
    QLineEdit* ECarikod; // F10 opens the account picker
    QLabel* LCrsirano;
    QLabel* LCarikod;
    QLabel* LUnvan;
    QToolButton* BFilitre;
    QToolButton* Sbtumu;
    QToolButton* Sbyilbasi;
    QToolButton* SbSonAy;
    QToolButton* Sbfilitre;
    QToolButton* Sbcarisil;
    QLabel* Rgiren;
    QLabel* Rcikan;
    QLabel* Rmevcut;
    QPushButton* Bincele;
    QPushButton* BRapor;
    QPushButton* BAktar;
    QPushButton* BRenkbeden;
    QPushButton* Bcikis;

    StokEkstreToplami Toplam;

    // Builds the statement for the filters and lists it in the order of the sort name (a
    // column of the statement; "STTARIH" when it is none), on its last row. A long statement
    // shows its last rows at once and writes the rest on a connection of its own while the
    // window answers.
    void EkstreHazirla(const QString& Siralama = QStringLiteral("STTARIH"));
    // Whether every row of the statement is written and listed.
    bool EkstreTamam() const { return ilkSatirlar_ == 0; }
    // Whether the rest of the statement is being written.
    bool EkstreYaziliyor() const { return yazan_.running(); }
    // The title whose order a long statement is readied for (its index built off the window's
    // thread) before its rows are listed in it; empty when none is waited for.
    const QString& BeklenenSira() const { return istenen_; }
    // Whether a click on the title of that field lists the rows in its order at once: a short
    // statement's every title, a long one's once its index is built. Once a long statement is
    // written, the indexes of its other shown titles are built one after another off the
    // window's thread, so that a later click finds its order ready.
    bool SiraHazir(const QString& Alan) const;
    // The card's first and last movement dates; today for both without movements.
    void EkstreTarihleri();
    void SbtumuClick();
    void SbyilbasiClick();
    void SbSonAyClick();
    void SbcarisilClick();
    void BuCariyeGoreFilitrele();
    void BinceleClick();
    // The layout chooser of kind 97, then the preview or, with Tasarla, the designer.
    void BRaporClick(bool Tasarla);
    void BAktarClick();
    // The card's colour/size statement.
    void BRenkbedenClick();
    // The layout of that description loaded into Rapor with the statement's rows in the grid's
    // order, its variables and the running balance; false when the layout is missing.
    bool EkstreRaporuHazirla(ormo::report::Report& Rapor, const QString& Aciklama);

protected:
    void prepare() override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cariSec();
    void sonTarih();
    void sutunlariAyarla();
    // The rows of the statement so far listed: every row, or those written up to ilkSatirlar_.
    void listele();
    // While the rest is written: the list takes in every row written so far (for another order).
    void yazilanlariListele();
    // The key of the last row written so far.
    int sonSatir();
    // The rest written: its totals (or the error it stopped on) and the whole list.
    void yazildi(const StokEkstreToplami& T, const QString& Hata);
    // What needs every row (printing, export) waits for the rest.
    void tumunuYaz();
    void toplamlariGoster();
    // Asked before a title's order is read: whether its rows may be listed in it now; else its
    // index is asked for and the list sorts once it is built.
    bool siraHazir(const QString& Sira);
    void siraIste(const QString& Alan);
    // Builds the index of that title's order off the window's thread.
    void siraKur(const QString& Alan);
    void siraKuruldu(const QString& Alan, const QString& Dizin);
    // Once every row is written and no title waits: the index of the next shown title's order
    // not built yet.
    void sonrakiSirayiKur();
    ormo::db::BackgroundWork yazan_; // the rest of a long statement
    int ilkSatirlar_ = 0; // while the rest is written, the list shows the rows up to this one
    // Of a long statement (written in parts): the indexes of its other orders built, those
    // being built, and the title waiting for its index.
    bool uzun_ = false;
    bool toplamBekleniyor_ = false;    // a long statement's totals are being summed
    ormo::db::BackgroundWork dizinci_; // an order's index once the rows are all written
    QSet<QString> dizinler_;
    QSet<QString> kuruluyor_;
    QString istenen_;
    bool onceden_ = false; // the other shown titles' indexes are built before they are clicked
    QHash<QString, QString> siraAlani_; // a title's order -> its field
    QFormLayout* kisitForm_ = nullptr;
    QWidget* depoSatiri_ = nullptr; // the warehouse row, shown with warehouse work
    bool hazir_ = false;            // shown once: the dates and the account taken from the opener
};
