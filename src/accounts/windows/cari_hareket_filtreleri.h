#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

namespace ormo::db {
class Connection;
}
namespace ormo::ui {
class DateEdit;
}

// Filter fields the account movement reports share.

// The movement types a report lists: those of the edition (program type 35) without the
// opening and exchange or rounding differences, which no list leaves out.
bool HareketTipiGosterilir(int Tur);
// " Hareket Tipleri " filled from Chartip in type order, "<number>-<caption>", every entry
// ticked.
void HareketTipleriniDoldur(QListWidget* Liste);
// Ticks the entries whose type works on that side (Calistipi 1 in, 2 out), unticks the rest.
void CalismaTipineGoreIsaretle(QListWidget* Liste, int Calistipi);

// " Personel ": a code filled only by the staff picker, the staff key in a hidden label beside
// it ("0" for none) and a button that clears both. Typing into the code keeps the key.
struct PersonelSecimi {
    PersonelSecimi(QWidget* parent, QFormLayout* form, const QString& Kodadi,
                   const QString& Etiketadi);
    QLineEdit* Kod;
    QLabel* Sirano;
    QToolButton* Sec;
    QToolButton* Temizle;

    void Secici(QWidget* parent);
    void Bosalt();
    int Anahtar() const;
};

// " Teslimat Yeri ": an account filled only by its picker (its code, or its title), the
// account key in a hidden label beside it ("0" for none).
struct TeslimYeriSecimi {
    TeslimYeriSecimi(QWidget* parent, QFormLayout* form, bool KodGoster);
    QLineEdit* Alan;
    QToolButton* Sec;
    QLabel* Sirano;
    bool KodGoster;

    void Secici(QWidget* parent);
    void Bosalt();
    int Anahtar() const;
};

// A report's conditions as they are collected: each adds "<expression> :<name>" and binds the
// value to the name; a text field adds its condition only when it is not empty.
struct KosulToplayici {
    QStringList& Kosul;
    QVariantMap& Parametre;

    void ekle(const QString& Ifade, const QString& Ad, const QVariant& Deger) const;
    void metin(const QLineEdit* Alan, const QString& Ifade, const QString& Ad) const;
};

// " Hareket Tarih Aralığı " (Tarbas, Tarbit) and " Hareket Özel Kod" (EFisOzkod, at most Uzunluk
// characters): two rows of the movement reports' forms.
void HareketTarihiVeOzelKodu(QWidget* Sayfa, QFormLayout* Form, ormo::ui::DateEdit*& Tarbas,
                             ormo::ui::DateEdit*& Tarbit, QLineEdit*& EFisOzkod, int Uzunluk);

// A date range's conditions on a column, each bound only when its date is entered; the end
// date counts in whole.
void TarihAraligi(QStringList& Kosul, QVariantMap& Parametre, const QString& Alan,
                  const ormo::ui::DateEdit* Bas, const ormo::ui::DateEdit* Bit, const QString& Ad);
// The movement date as a condition names it under the order chosen: an order led by another
// column of the movement reads its first rows through that column's index, which holds the
// date, so the date only filters there (Dialect::filterOnly).
QString HareketTarihiSartta(const QString& Siralama);
// FROM and WHERE of the movements `Kaynak` names under the order, the date as a condition
// reads it over its own index: what a report's grid names its fields from, one row of the
// period found at once (ReportWindow::QueryParts::anyRowSource). Under an order led by the
// card's column the movements are joined to the cards by an expression of their account, so
// that the movements are read first, over the date's index. Empty under the date's own order,
// where the select itself reads the date's index.
QString TarihDizinindenKaynak(const QString& Kaynak, const QString& Siralama);
// The movement's account key as its join to the card names it under the order chosen: an order
// led by a column of the movement reads the movements in their index and looks each card up;
// an expression on the movement's side keeps the engine from reading the cards first and sorting
// every movement joined to them.
QString HareketinHesabi(const QString& Siralama);
// An order led by a movement's own column other than the date, over a period, keeps to the
// values of the period's first and last movement in that order where the engine filters the
// date within the order's index only over a range of it (filtersWithinIndexOnlyOverRange): the
// index is then read over that range from the period's first movement, where a read of it whole
// looked up every movement before the period on the way. The conditions go into Kosul at once;
// the bounds are read by what it returns, into the parameters, on the connection that reads the
// rows (off the window's thread where the report's rows are: each read walks the order's index
// up to the period, a third of a second over a million movements). The entry order takes both
// keys in one pass over the period's range of the date's index; the others read the period's
// first and last row with the value in their own index, which holds the date, and keep the
// movements without it (they lead the order) beside the range. A period without movements
// leaves the bounds unknown, and no row passes them. Nothing is added, and nothing returned,
// under an order led by a text (over whose index's range MariaDB filters nothing within it),
// another order, without a date, or on an engine that filters within the index as it is
// (SQLite).
std::function<void(ormo::db::Connection&, QVariantMap&)> DonemSiniri(QStringList& Kosul,
                                                                     const QString& Siralama,
                                                                     const ormo::ui::DateEdit* Bas,
                                                                     const ormo::ui::DateEdit* Bit);
// A date for a layout: the date, or Bos when none is entered.
QVariant RaporTarihi(const ormo::ui::DateEdit* Tarih, const QVariant& Bos);
