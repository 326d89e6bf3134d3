#pragma once

#include <QString>
#include <QtGlobal>

// The user's grid look, read from his User row at login. Colours are 32-bit colour values;
// system colours carry the high byte 0xFF.
struct TKullaniciAyarlari {
    QString Gridfont; // 15 characters at most
    int Gridfontsize = 0;
    quint32 Gridcol = 0;
    quint32 Gridcol1 = 0;     // odd rows
    quint32 Gridcol2 = 0;     // even rows
    quint32 Gridhcol = 0;     // font of the selected cell
    quint32 GridhBackcol = 0; // background of the selected cell
};
