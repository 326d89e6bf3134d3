#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;

namespace ormo::ui {
class GridView;
class WindowHooks;
} // namespace ormo::ui

// Bulk passive assignment: the cards on the left, the ones to be made passive on the right
// (kept in the work table Dcarikart, starting with the cards passive now). "Kaydet" makes
// exactly the right-hand cards passive and all others active and closes with 1; "Çıkış"
// (Esc) changes nothing.
class TFCariislemsec : public QDialog {
    Q_OBJECT
public:
    explicit TFCariislemsec(QWidget* parent = nullptr);

    QGroupBox* GCariler;
    QGroupBox* GSecilenler;
    ormo::ui::GridView* DbCariler;
    ormo::ui::GridView* DbSecilenCari;
    QPushButton* BEkle;
    QPushButton* BCikar;
    QPushButton* BKaydet;
    QPushButton* BCikis;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void soldakileriAc();
    void sagdakileriAc();
    void ekle();
    void cikar();
    void kaydet();
    void guarded(const std::function<void()>& islem);

    ormo::ui::WindowHooks& hooks_;
    QString solSira_ = QStringLiteral("unvan");
    QString sagSira_ = QStringLiteral("unvan");
};
