#pragma once

#include <QString>

// The shared message routines. Each blocks until the window closes and returns the button
// pressed; while a message sink is installed (tests) the sink answers instead of a window. The
// windows themselves are installed by the program.

// Tip: 1 error, 2 warning, 3 question, 4 error with the text focused. Captions and the three
// visibility flags apply to kind 3 only.
int MesajGoster(const QString& Mesaj, int Tip, bool Buton1Gorunur, bool Buton2Gorunur,
                bool Buton3Gorunur, const QString& Buton1Baslik, const QString& Buton2Baslik,
                const QString& Buton3Baslik, int YardimKodu, int VarsayilanButon);
void UyariMesaj(const QString& Mesaj, int YardimKodu);
void HataMesaj(const QString& Mesaj, int YardimKodu);
void HataMesajMetinOdakli(const QString& Mesaj, int YardimKodu);

// The usual question patterns of kind 3.
int BilgiKutusu(const QString& Mesaj);                               // "Tamam" only; 2
int EvetHayirIptalSor(const QString& Mesaj, int YardimKodu = 10001); // 1, 2, 3; focus "Hayır"
int EvetHayirSor(const QString& Mesaj, int YardimKodu = 10001);      // 1, 2; focus "Evet"

// The shared delete confirmation TFMesaj: 1 delete, 2 do not delete, 3 go back.
int SilmeOnayi();
// The shared text window THataGoster: returns -1.
int HataMetniGoster(const QString& HataMetni);
