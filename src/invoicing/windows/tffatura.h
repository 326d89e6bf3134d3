#pragma once

#include "accounts/carihar_record.h"
#include "invoicing/fatura_record.h"
#include "invoicing/windows/fatura_parametre.h"
#include "platform/ui/list_window.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TFFaturanew;

// "Faturalar": every purchase and sales invoice of the company. Invoices are written, corrected,
// copied, inspected and deleted here through the one invoice window, and saved by the save
// driver; posted, cancelled, closed and other areas' invoices are refused.
class TFFatura : public ormo::ui::ListWindow {
    Q_OBJECT
public:
    explicit TFFatura(QWidget* parent = nullptr);
    ~TFFatura() override;

    int SiralamaTuru = 1;
    FaturaFiltre FaturaListeFiltresi;
    FaturaListeAyarlari Secenekler;

    ormo::ui::GridView* DbFatura;
    QComboBox* EFattip; // "Fatura Tipi - F12": the type of a new invoice and of a copy
    QToolButton* SBRefresh;
    QLabel* LSiralama;
    QLabel* LFilitre;
    QLabel* LKayitsay;
    QPushButton* BYeni;
    QPushButton* BDuzelt;
    QPushButton* Bincele;
    QPushButton* BKopyala;
    QPushButton* BSil;
    QPushButton* BYaz;
    QPushButton* BIslemler;
    QPushButton* BCikis;

    QAction* MYeni;
    QAction* MDuzelt;
    QAction* MKopyala;
    QAction* MIncele;
    QAction* MSil;
    QAction* MFiltre;
    QAction* MOzelSatis;
    QMenu* PFormlar; // the invoice forms to print on, when there are several

    // The print mode of the last print item (1 to 4) and the number range of mode 3.
    int BasimModu = 1;
    QString Basno, Bitno;

    // `YalnizSira`: only the order changes (a title click), the rows stay the same.
    void FaturaListeAc(const QString& Anahtar, bool YalnizSira = false);
    void FaturaSiralamaUygula(const QString& Anahtar, bool YalnizSira = false);
    bool FaturaBul(int Sirano);
    void FaturaAra(const QString& Metin);
    // Reads the rows again and stands on the invoice that was current.
    void FaturaListesiYenile();
    void FaturaSutunlariAyarla();

    void BYeniClick();
    void BDuzeltClick();
    void BinceleClick();
    void BKopyalaClick();
    void BSilClick();
    void OzelSatisFaturasiClick();
    void FiltreClick();
    // Prints in mode Mod on the chosen invoice form.
    void YazdirClick(int Mod);
    // Asks the document number range, then prints it (mode 3).
    void IkiNumaraArasiClick();
    void OdemePlaniClick();

    // Closing: Kanal 1 a current-account movement of type Tur and side Islem, 2 a bank movement
    // of type Tur; a closed invoice is offered the undo instead.
    void FaturaKapatmaYap(int Kanal, int Islem, int Tur);
    void FaturaKapatmaGeriAl(int Cariharkod);
    void KrediKartiIleKapat();
    void TopluKapatmaClick();
    // The account closing window for the current invoice's account; the list shows the closings
    // made there.
    void AyrintiliKapatmaClick();
    void KapaliFaturaKontroluClick();
    void KapaliFaturaDurumlariClick();
    // Cancels the invoice, or restores a cancelled one.
    void FaturaIptalClick();
    void MuhasebelestirClick();
    void FisYazdirClick();
    void MuhasebeFisiIptalClick();
    void MuhasebeBaglantisiKesClick();
    void KapatmaMuhasebelestirClick();
    void KapatmaFisiIptalClick();
    void KapatmaBaglantisiKesClick();
    void CariHareketKontrolClick();
    void FaturaKontrolClick();
    void KarekodClick();
    void GumrukBilgileriClick();
    void SeriNumarasiClick();

protected:
    void prepare() override;

private:
    // The grid, the type and status rows over it, the buttons, the menu with its keys and the
    // title sorts, built in this order.
    void gridKur();
    void ustSatirlariKur();
    void dugmeleriKur();
    void menuKur();
    void siralamaKur();
    void FaturaYetkileriOku();
    void tipKutusuDoldur();
    void aramaTusu(QKeyEvent* tus);
    bool satirVar() const;
    // Reads invoice Sirano into the invoice window, after its settings; false after the
    // message when it is gone.
    bool faturaOku(int Sirano);
    // Loads invoice Sirano and its type into the invoice window; false after the message.
    bool faturaYukle(int Sirano);
    bool tipSec(int Tip);
    // The settings pushed into the invoice window before each opening.
    void ayarlariGonder();
    void yeniSonrasi(int Sirano, bool KapatmaSor);
    void muhasebelestir(int Sirano);
    // The invoice's closing movement read, after the message when it is gone.
    bool kapatmaHareketi(CariHareket& Hareket);
    void yenileVeBul(int Sirano);
    void satirRengi(int Satir, bool Secili, ormo::ui::CellStyle& Stil) const;

    TFFaturanew* giris_; // the invoice window, alive as long as the list
    QString anahtar_ = QStringLiteral("FATURA.SIRANO"); // the current sort key
    QString aramaAlani_;
};

// The one invoice window while the invoice list holds it (FaturaGirisAcik), for windows that
// reuse it; nullptr otherwise.
extern TFFaturanew* FFaturanew;
