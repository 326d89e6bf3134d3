/*
 * Shows the audit stamps of one record in a small modal dialog. KayitBilgisiGoster stores the kind
 * and key in the dialog and runs it; the show event then starts FormShow, which turns the kind
 * into a table and key column, reads the row and fills six labels. The kind and key must therefore
 * be set before the dialog is shown. Nothing is written to the database.
 */
#include "shell/ui/kayit_bilgisi.h"

#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

namespace {

// One row of the lookup table: the kind number, its table and the column that KayitSirano is
// compared with.
struct KayitTuru {
    int tur;
    const char* tablo;
    const char* anahtar;
};

// Every table of these kinds carries the six audit stamps, written by its own area.
constexpr KayitTuru kTurler[] = {
    {1, "Cek", "Csirano"},         {2, "Senet", "Ssirano"},     {3, "Carikart", "Crsirano"},
    {4, "Carihar", "Cariharkod"},  {5, "Fatura", "Sirano"},     {6, "Irsaliye", "Sirano"},
    {7, "Bankahar", "Sirano"},     {9, "Siparis", "Sirano"},    {10, "Stokkart", "StSirano"},
    {11, "Stokhar", "Stharkod"},   {12, "Bankalar", "Sirano"},  {13, "Crvirman", "Sirano"},
    {14, "Carigorusme", "Sirano"}, {15, "Cekdurum", "Sirano"},  {16, "Sendurum", "Sirano"},
    {17, "Personel", "PerSirano"}, {18, "Perhar", "Perharkod"}, {19, "Genelgid", "Sirano"},
    {20, "Genelgel", "Sirano"},    {22, "Giderbas", "Sirano"},  {24, "Hesplan", "Sirano"},
    {27, "Parahesabi", "Sirano"},
};

// A serial of 0 means that no date was stored, so the label stays blank instead of showing the
// calendar's starting day.
QString tarihMetni(double serial) {
    return serial == 0 ? QString() : ormo::shortDateText(ormo::db::dateFromSerial(serial));
}

QLabel* etiket(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setMinimumWidth(140);
    return l;
}

} // namespace

// Searches the list in order. Kind 5 gives "Fatura" and "Sirano"; numbers absent from the list,
// such as 8 or 21, return false and leave both outputs unchanged.
bool KayitBilgisiTablosu(int KayitTuru, QString& Tablo, QString& Anahtar) {
    for (const auto& t : kTurler) {
        if (t.tur == KayitTuru) {
            Tablo = QString::fromLatin1(t.tablo);
            Anahtar = QString::fromLatin1(t.anahtar);
            return true;
        }
    }
    return false;
}

TFKayitBilgisi::TFKayitBilgisi(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FKayitBilgisi"));
    setWindowTitle(QStringLiteral("Kayıt Bilgisi"));
    // Builds one group box and hands the new labels back through the pointer references, which is
    // how the members get their values. The names in labels must come in the order user, date,
    // time.
    const auto grup = [this](const QString& name, const QString& caption, const QStringList& labels,
                             QLabel*& kim, QLabel*& tarih, QLabel*& saat) {
        auto* g = new QGroupBox(caption, this);
        g->setObjectName(name);
        auto* form = new QFormLayout(g);
        kim = etiket(g, labels[0]);
        tarih = etiket(g, labels[1]);
        saat = etiket(g, labels[2]);
        form->addRow(QStringLiteral("Kullanıcı :"), kim);
        form->addRow(QStringLiteral("Tarih :"), tarih);
        form->addRow(QStringLiteral("Saat :"), saat);
        return g;
    };
    GAcan = grup(QStringLiteral("GAcan"), QStringLiteral(" Açan "),
                 {QStringLiteral("LAcan"), QStringLiteral("LActarih"), QStringLiteral("LAcsaat")},
                 LAcan, LActarih, LAcsaat);
    GDegistiren = grup(
        QStringLiteral("GDegistiren"), QStringLiteral(" Değiştiren "),
        {QStringLiteral("LDegistiren"), QStringLiteral("LDegtarih"), QStringLiteral("LDegsaat")},
        LDegistiren, LDegtarih, LDegsaat);
    BTamam = new QPushButton(QStringLiteral("Tamam"), this);
    BTamam->setObjectName(QStringLiteral("BTamam"));
    connect(BTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GAcan);
    layout->addWidget(GDegistiren);
    layout->addWidget(BTamam, 0, Qt::AlignRight);
}

void TFKayitBilgisi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; skipping them avoids running the query again.
    if (!event->spontaneous())
        FormShow();
}

void TFKayitBilgisi::FormShow() {
    // Cleared before anything can fail, so an unlisted kind, a missing record or a failed query
    // does not leave an earlier record's stamps on display.
    for (QLabel* l : {LAcan, LActarih, LAcsaat, LDegistiren, LDegtarih, LDegsaat})
        l->clear();
    QString tablo, anahtar;
    if (!KayitBilgisiTablosu(KayitTuru, tablo, anahtar))
        return;
    ormo::ui::WindowHooks& hooks = ormo::ui::shellHooks();
    try {
        // SQL parameters cannot stand for table or column names, so these are put into the text
        // from the fixed list, while the key is bound. Kind 5 gives "Select Fatura.* From Fatura
        // Where Sirano = :Anahtar".
        ormo::db::Query q(
            hooks.database(),
            QStringLiteral("Select %1.* From %1 Where %2 = :Anahtar").arg(tablo, anahtar));
        q.bind(QStringLiteral("Anahtar"), KayitSirano);
        q.open();
        if (!q.eof()) {
            LAcan->setText(q.asText(QStringLiteral("Acan")));
            LActarih->setText(tarihMetni(q.asSerial(QStringLiteral("Actarih"))));
            LAcsaat->setText(q.asText(QStringLiteral("Acsaat")));
            LDegistiren->setText(q.asText(QStringLiteral("Degistiren")));
            LDegtarih->setText(tarihMetni(q.asSerial(QStringLiteral("Degtarih"))));
            LDegsaat->setText(q.asText(QStringLiteral("Degsaat")));
        }
        q.close();
    } catch (const std::exception& e) {
        // The error is reported here and goes no further, because Qt does not support exceptions
        // leaving an event handler such as showEvent. The dialog stays open.
        hooks.showError(QString::fromStdString(e.what()));
    }
}

void KayitBilgisiGoster(int KayitTuru, int KayitSirano, QWidget* parent) {
    // The dialog lives on the stack, so it is destroyed on return; exec blocks until the user
    // closes it.
    TFKayitBilgisi F(parent);
    F.KayitTuru = KayitTuru;
    F.KayitSirano = KayitSirano;
    F.exec();
}
