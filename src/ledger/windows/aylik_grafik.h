#pragma once

#include <QString>
#include <QWidget>
#include <vector>

// The bars of an account's monthly state: per row a red debit bar and a green credit bar, scaled
// to the largest amount, under a title and with the row's caption below.
class AylikGrafik : public QWidget {
    Q_OBJECT
public:
    struct Cubuk {
        QString Baslik;
        double Borc = 0;
        double Alacak = 0;
    };
    explicit AylikGrafik(QWidget* parent = nullptr);

    void Goster(const QString& Baslik, std::vector<Cubuk> Cubuklar);
    const std::vector<Cubuk>& Cubuklar() const { return cubuklar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString baslik_;
    std::vector<Cubuk> cubuklar_;
};
