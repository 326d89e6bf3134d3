#pragma once

#include <QString>
#include <functional>

class QWidget;

// The expenses of one source record (Kaynak 5: a vehicle, Kaynaksira its key), as the windows
// of other areas open them, with two heading lines (a vehicle's plate and owner). The expense
// area installs the window.
using GiderKaynakAcici = std::function<void(QWidget* parent, int Kaynak, int Kaynaksira,
                                            const QString& Aciklama1, const QString& Aciklama2)>;
void GiderKaynakAciciKur(GiderKaynakAcici acici);

// Until the window is installed the user is told that this part is not available yet.
void KaynakGiderleriniAc(QWidget* parent, int Kaynak, int Kaynaksira, const QString& Aciklama1,
                         const QString& Aciklama2);
