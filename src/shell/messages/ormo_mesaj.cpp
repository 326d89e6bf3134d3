#include "shell/messages/ormo_mesaj.h"

#include "platform/db/query.h"
#include "platform/ui/message_sink.h"
#include "shell/core/app_settings.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfmesaj.h"
#include "shell/messages/ui/tformomesaj.h"
#include "shell/messages/ui/thatagoster.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <exception>

namespace {

const QString kYardimSql = QStringLiteral("Select Hatamesaj.* From Hatamesaj Where Hatakodu=:Hata");

// The help topic of a code through the given query; empty without a row. Throws on errors.
QString yardimKonusu(ormo::db::Query& sorgu, int yardimKodu) {
    sorgu.setSql(kYardimSql);
    sorgu.bind(QStringLiteral("Hata"), yardimKodu);
    sorgu.open();
    const QString konu = sorgu.eof() ? QString() : sorgu.asText(QStringLiteral("Forumturkce"));
    sorgu.close();
    return konu;
}

} // namespace

int MesajGoster(const QString& Mesaj, int Tip, bool Buton1Gorunur, bool Buton2Gorunur,
                bool Buton3Gorunur, const QString& Buton1Baslik, const QString& Buton2Baslik,
                const QString& Buton3Baslik, int YardimKodu, int VarsayilanButon) {
    // An unknown kind is shown as an error rather than lost.
    const int tip = (Tip >= 1 && Tip <= 4) ? Tip : 1;

    ormo::ui::MessageRequest request;
    request.kind = static_cast<ormo::ui::MessageKind>(tip);
    request.text = Mesaj;
    request.helpCode = YardimKodu;
    request.defaultButton = VarsayilanButon;
    if (tip == 3) {
        request.buttonVisible = {Buton1Gorunur, Buton2Gorunur, Buton3Gorunur};
        request.buttonCaption = {Buton1Baslik, Buton2Baslik, Buton3Baslik};
    } else {
        request.buttonVisible = {true, false, false};
        request.buttonCaption = {QStringLiteral("Tamam"), QString(), QString()};
    }
    if (ormo::ui::MessageSink* sink = ormo::ui::messageSink())
        return sink->show(request);

    TFOrmoMesaj F;
    F.MesajTipi = tip;
    F.YardimKodu = YardimKodu;
    F.VarsayilanButon = VarsayilanButon;
    switch (tip) {
    case 2:
        F.Uyarimesaj->setPlainText(Mesaj);
        break;
    case 3:
        F.OnayMesaj->setPlainText(Mesaj);
        F.Bonay1->setText(Buton1Baslik);
        F.BOnay2->setText(Buton2Baslik);
        F.BOnay3->setText(Buton3Baslik);
        F.Buton1Gorunur = Buton1Gorunur;
        F.Buton2Gorunur = Buton2Gorunur;
        F.Buton3Gorunur = Buton3Gorunur;
        break;
    default:
        F.HataMesaj->setPlainText(Mesaj);
        break;
    }
    return F.exec();
}

void UyariMesaj(const QString& Mesaj, int YardimKodu) {
    MesajGoster(Mesaj, 2, true, true, true, {}, {}, {}, YardimKodu, 1);
}

void HataMesaj(const QString& Mesaj, int YardimKodu) {
    MesajGoster(Mesaj, 1, true, true, true, {}, {}, {}, YardimKodu, 1);
}

void HataMesajMetinOdakli(const QString& Mesaj, int YardimKodu) {
    MesajGoster(Mesaj, 4, true, true, true, {}, {}, {}, YardimKodu, 1);
}

void HataKoduGoster(ormo::db::Query& Sorgu, int YardimKodu) {
    QString konu;
    try {
        konu = yardimKonusu(Sorgu, YardimKodu);
    } catch (const std::exception&) {
        return; // no help is no error
    }
    if (!konu.isEmpty())
        YardimSayfasiAc(konu);
}

QString YardimMetniBul(int YardimKodu) {
    if (!Dm)
        return {};
    // A query of its own on the general database: the shared scratch query may be in use by
    // the caller that shows the message, and reusing it would close the caller's rows.
    ormo::db::Query sorgu(Dm->DBK_Zodozezel);
    try {
        return yardimKonusu(sorgu, YardimKodu);
    } catch (const std::exception&) {
        return {};
    }
}

void YardimSayfasiAc(const QString& YardimMetni) {
    // Whether a browser or the network is there is not reported back.
    QDesktopServices::openUrl(
        QUrl(SaticiWebAdresi() + QStringLiteral("/forum/viewtopic.php?") + YardimMetni));
}

int BilgiKutusu(const QString& Mesaj) {
    return MesajGoster(Mesaj, 3, false, true, false, QStringLiteral("Evet"),
                       QStringLiteral("Tamam"), QStringLiteral("İptal"), 10001, 2);
}

int EvetHayirIptalSor(const QString& Mesaj, int YardimKodu) {
    return MesajGoster(Mesaj, 3, true, true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                       QStringLiteral("İptal"), YardimKodu, 2);
}

int EvetHayirSor(const QString& Mesaj, int YardimKodu) {
    return MesajGoster(Mesaj, 3, true, true, false, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                       QStringLiteral("İptal"), YardimKodu, 1);
}

int SilmeOnayi() {
    ormo::ui::MessageRequest request;
    request.kind = ormo::ui::MessageKind::DeleteConfirmation;
    request.text = QStringLiteral("Bu Kaydı Silmek İstiyormusunuz ?");
    request.buttonCaption = {QStringLiteral("Evet"), QStringLiteral("Hayır"),
                             QStringLiteral("Geri Dön")};
    request.defaultButton = 1;
    if (ormo::ui::MessageSink* sink = ormo::ui::messageSink())
        return sink->show(request);
    if (FMesaj)
        return FMesaj->exec();
    TFMesaj pencere;
    return pencere.exec();
}

int HataMetniGoster(const QString& HataMetni) {
    ormo::ui::MessageRequest request;
    request.kind = ormo::ui::MessageKind::TextWindow;
    request.text = HataMetni;
    request.buttonVisible = {true, false, false};
    request.buttonCaption = {QStringLiteral("Devam"), QString(), QString()};
    if (ormo::ui::MessageSink* sink = ormo::ui::messageSink())
        return sink->show(request);
    THataGoster yedek;
    THataGoster* pencere = FHataGoster ? FHataGoster : &yedek;
    pencere->HataMetni = HataMetni;
    return pencere->exec();
}
