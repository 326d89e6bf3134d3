/*
 * Turns the program's message calls into a MessageRequest and returns the button number that
 * deliverMessage gives back. Notices and questions pass through MesajGoster, which settles the
 * kind and the buttons. The delete confirmation and the text window build their own requests,
 * because MesajGoster accepts only kinds 1 to 4 and would turn 5 or 6 into an error.
 */
#include "platform/messages/messages.h"

#include "platform/messages/message_sink.h"

int MesajGoster(const QString& Mesaj, int Tip, bool Buton1Gorunur, bool Buton2Gorunur,
                bool Buton3Gorunur, const QString& Buton1Baslik, const QString& Buton2Baslik,
                const QString& Buton3Baslik, int YardimKodu, int VarsayilanButon) {
    // An unknown kind is shown as an error rather than lost.
    const int tip = (Tip >= 1 && Tip <= 4) ? Tip : 1;

    // The request starts with the single button "Tamam", which kinds 1, 2 and 4 keep; kind 3
    // replaces both the flags and the captions below.
    ormo::ui::MessageRequest request =
        ormo::ui::noticeRequest(static_cast<ormo::ui::MessageKind>(tip), Mesaj, YardimKodu);
    request.defaultButton = VarsayilanButon;
    if (tip == 3) {
        request.buttonVisible = {Buton1Gorunur, Buton2Gorunur, Buton3Gorunur};
        request.buttonCaption = {Buton1Baslik, Buton2Baslik, Buton3Baslik};
    }
    return ormo::ui::deliverMessage(request);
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

int BilgiKutusu(const QString& Mesaj) {
    // Only the second button is visible, so the default must be 2 as well; the captions of 1 and 3
    // travel along unseen.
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
    // The visibility flags keep their defaults, so all three captions need a text.
    request.buttonCaption = {QStringLiteral("Evet"), QStringLiteral("Hayır"),
                             QStringLiteral("Geri Dön")};
    request.defaultButton = 1;
    return ormo::ui::deliverMessage(request);
}

int HataMetniGoster(const QString& HataMetni) {
    ormo::ui::MessageRequest request;
    request.kind = ormo::ui::MessageKind::TextWindow;
    request.text = HataMetni;
    request.buttonVisible = {true, false, false};
    request.buttonCaption = {QStringLiteral("Devam"), QString(), QString()};
    return ormo::ui::deliverMessage(request);
}
