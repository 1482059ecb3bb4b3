#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>

// A throw-away certificate authority and a server certificate it signed for
// 127.0.0.1 and localhost, made at run time with the openssl command in a
// temporary folder that goes with the object. Nothing of it is kept.
//
//     TestCertificates certificates;
//     if (!certificates.make())
//         QSKIP(qPrintable(certificates.error()));
//     server.startTls(certificates.serverCertificateFile(), certificates.serverKeyFile(),
//                     certificates.authority());
class TestCertificates {
public:
    // False when openssl is missing or fails; error() says why.
    bool make();
    QString error() const { return _error; }

    QString serverCertificateFile() const { return _dir.filePath(QStringLiteral("server.pem")); }
    QString serverKeyFile() const { return _dir.filePath(QStringLiteral("server.key")); }
    // The authority's certificate, which a client must trust.
    QList<QSslCertificate> authority() const;

private:
    bool openssl(const QStringList &arguments);

    QTemporaryDir _dir;
    QString _error;
};
