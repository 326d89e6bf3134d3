/*
 * Shows the user how to print lists from Vega and Eta so that they can be taken over, as two fixed
 * HTML pages of one tab widget. The constructor builds both pages; the page number set afterwards
 * decides in showEvent which single tab is visible. The number therefore has to be set between
 * construction and exec(), which is what DigerProgramYardimiGoster does. The window reads no file
 * and no database.
 */
#include "exchange/windows/tfdigprogramyardim.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Adjacent literals are joined with nothing between them, so a piece that ends in the middle of a
// sentence needs its own trailing space. The text is UTF-8 and is decoded in sayfa().
const char* const kVegaMetni =
    "<h3>Vega 7.x'den Bilgi Aktarımı</h3>"
    "<p>Vega'da üç liste dosyaya yazdırılır. Her biri için liste raporunu açın, ekranda "
    "listeleyin, "
    "<b>Ctrl+T</b> ile yeni bir düzen seçin ve aşağıdaki sütun numaralarını verin (adı geçmeyen "
    "sütunları boş bırakın). Esc, rapor tarihinde yine Esc; dosya adı olarak TMus, TTAK, TSTOK, "
    "metin dosyası adı olarak TMus.txt, TTAK.txt, TSTOK.txt yazın; dosyanın Vegatext altında "
    "yapılmasını E ile onaylayın, başlık sorusuna Hayır deyin ve Esc ile yazdırın.</p>"
    "<ul><li>Kredi programı, müşteri raporları, <i>Müşteri İsim Listesi</i>: Müşno 1, Müşteri Kodu "
    "2, "
    "Soyadi, Adi 3, İş Telefonu 4, Ev Telefonu 5, İş Adresi 6, Ev Adresi 7</li>"
    "<li>Kredi programı, müşteri raporları, <i>Alacaklar</i>, <i>Alacak listesi</i>: Müşno 1, "
    "Vade 2, Tutar 3</li>"
    "<li>Stok programı, raporlar, stok listeleri, <i>Stok Listesi</i>: Stok No 1, Stok Kodu 2, "
    "Bar Kodu 3, Ürünün Adı 4, 1.Özel Kod 5, 2.Özel Kod 6, 3.Özel Kod 7, 1.Birim 8, Maliyeti 9, "
    "1.Satış Fiyatı 10, 2.Satış Fiyatı 11, 3.Satış Fiyatı 12, Kdv (%) 13</li></ul>"
    "<p>Sonra bu programda \"Vega Dos - 7.x\" kaynağını seçin, Vega şirket dizinini gösterin "
    "(Deneme şirketi için örneğin c:\\New\\Deneme), müşterileri ve kalan taksitleri işaretleyin, "
    "\"İleri\" ve \"Bilgi Al\" düğmelerine basın.</p>";

// The eleven column widths asked for add up to 159 characters: 10+20+30+6+10+10+10+5+14+14+30.
const char* const kEtaMetni =
    "<h3>Eta 7.x'den Bilgi Aktarımı</h3>"
    "<p>Eta'nın cari modülünde cari hareket listesi raporunu açın, <b>F3</b> ile sütun "
    "genişliklerini şöyle verin: Tarih 10, Hesap kodu 20, Ünvan 30, Cinsi 6, Açıklama 10, "
    "Evrakno 10, Vade 10, Özelkod 5, Borç 14, Alacak 14, Açıklama-1 30; diğer bütün sütunlar 0. "
    "Kaydedin ve listeyi <b>Shift+F4</b> ile Eta'nın şirket dizinine Carihar.txt adıyla yazdırın "
    "(C:\\Eta7'ye kurulu bir Eta'nın Deneme şirketi için C:\\Eta7\\Deneme\\Carihar.txt). Stok "
    "listesini aynı yere Stokkart.txt adıyla yazdırın.</p>"
    "<p>Sonra bu programda \"Eta Dos Sürüm 7.x\" kaynağını seçin, o şirket dizinini gösterin, "
    "cari kartları ve hareketleri işaretleyin, \"İleri\" ve \"Bilgi Al\" düğmelerine basın.</p>";

// The object name is plain ASCII, but the text holds Turkish letters, so it must go through
// fromUtf8; fromLatin1 would garble them. The browser belongs to its parent and is not deleted by
// hand.
QWidget* sayfa(QWidget* parent, const char* ad, const char* metin) {
    auto* s = new QTextBrowser(parent);
    s->setObjectName(QString::fromLatin1(ad));
    s->setHtml(QString::fromUtf8(metin));
    return s;
}

} // namespace

TFDigprogramyardim::TFDigprogramyardim(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFDigprogramyardim"));
    setWindowTitle(QStringLiteral("Diğer Programlardan  Bilgi Alış ..."));
    auto* kutu = new QVBoxLayout(this);
    Sayfalar = new QTabWidget(this);
    SVega = sayfa(Sayfalar, "SVega", kVegaMetni);
    SEta = sayfa(Sayfalar, "SEta", kEtaMetni);
    Sayfalar->addTab(SVega, QStringLiteral("Vegadan Bilgi Aktarımı"));
    Sayfalar->addTab(SEta, QStringLiteral("Eta'dan Bilgi Aktarımı"));
    kutu->addWidget(Sayfalar);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(BCikis);
    kutu->addLayout(alt);
    resize(640, 480);
}

void TFDigprogramyardim::showEvent(QShowEvent* e) {
    // Page numbers start at 1 and tab indexes at 0: page 2 shows tab 1 and hides tab 0. This runs
    // before the base handler, so the right page is in place when the window appears.
    Sayfalar->setTabVisible(0, YardimSayfasi == 1);
    Sayfalar->setTabVisible(1, YardimSayfasi == 2);
    Sayfalar->setCurrentIndex(YardimSayfasi == 2 ? 1 : 0);
    QDialog::showEvent(e);
}

// Sayfa must be 1 or 2, since another number hides both tabs. exec() blocks until the window is
// closed, so the dialog can live on the stack.
void DigerProgramYardimiGoster(QWidget* parent, int Sayfa) {
    TFDigprogramyardim F(parent);
    F.YardimSayfasi = Sayfa;
    F.exec();
}
