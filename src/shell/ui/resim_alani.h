#pragma once

#include <QObject>
#include <QString>

class QImage;
class QLabel;
class QToolButton;
class QWidget;

namespace ormo::db {
class Connection;
}

// A card's picture: a framed box the user clicks to choose a file, a button that clears it and
// the path the card stores (a hidden label). A stored path that is not there is looked for in
// the company's picture folder (Params.Resimdizin) under its file name; a path that is not
// found there either is dropped. A file that cannot be read as a picture, or is larger than
// 8 MB, keeps its path and shows nothing.
class ResimAlani : public QObject {
    Q_OBJECT
public:
    // The box and the clear button take the given object names; `filtre` is the file dialog's.
    ResimAlani(QWidget* parent, const QString& resimAdi, const QString& silAdi,
               const QString& filtre);

    QLabel* Resim;
    QToolButton* Sil;
    QLabel* Yol;

    // Shows a stored path, found again through the picture folder of the company.
    void yukle(ormo::db::Connection& Sirket, const QString& yol);
    QString yol() const;

Q_SIGNALS:
    void degisti(); // chosen or cleared by the user

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goster(const QString& yol);
    void sec();

    QString filtre_;
};

// A picture file as the formats Qt reads take it, read only when it is a file of at most 8 MB;
// a null image for anything else (a missing file, a format Qt does not read).
QImage SinirliResimOku(const QString& yol);
