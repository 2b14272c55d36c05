// The recent plant files of the file menu, as kept by the settings.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class ZDRecentFilesModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString emptyString READ getEmptyString)

public:
    enum Roles {
        FileIndexRole = 256,
        FileNameRole = 257,
    };
    Q_ENUM(Roles)

    explicit ZDRecentFilesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Copies the stored list, without telling the views.
    void reload();
    // Copies the stored list inside a model reset; called after the stored list changed.
    void resetModel();

    QStringList files() const { return m_files; }

signals:
    void dataUpdated();
    void modelChanged();
    void selectFile(QString filename);

public slots:
    // Asks to open the file of row i; nothing outside the list.
    void clicked(int i);
    QString getEmptyString() const { return QString(); }

private:
    QStringList m_files;
};
