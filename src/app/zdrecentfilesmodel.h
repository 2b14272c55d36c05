// The recent plant files of the file menu, as kept by the settings.
#pragma once

#include <QStringList>

#include "tablemodel.h"

class ZDRecentFilesModel : public TableModel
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

protected:
    int rows() const override { return m_files.size(); }
    QVariant cell(int row, int column, int role) const override;

private:
    QStringList m_files;
};
