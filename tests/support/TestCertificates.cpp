/*
 * Makes a small certificate chain by running the openssl command step by step in a temporary
 * folder. The steps hand their results on as files there, and the accessors only name or read
 * those files, so make() has to succeed first. The first step that fails leaves its reason in the
 * error text.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

bool TestCertificates::openssl(const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) {
        _error = QStringLiteral("the openssl command is not installed");
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(_dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished() is also false when the program could not be started. The exit code means
    // something only after a normal exit, so that is checked before it.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        _error = QStringLiteral("openssl %1 failed: %2").arg(arguments.join(' '), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

bool TestCertificates::make()
{
    if (!_dir.isValid()) {
        _error = QStringLiteral("no temporary folder");
        return false;
    }
    QFile extensions(_dir.filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly)) {
        _error = extensions.errorString();
        return false;
    }
    extensions.write("basicConstraints=critical,CA:FALSE\n"
                     "keyUsage=critical,digitalSignature,keyEncipherment\n"
                     "extendedKeyUsage=serverAuth\n"
                     "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    extensions.close();
    // The order matters: the last command signs server.csr with ca.key, both made by the commands
    // before it. -nodes leaves the keys unencrypted, so nothing asks for a passphrase.
    return openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem", "-days",
                    "2", "-subj", "/CN=Tulvo test authority", "-addext", "basicConstraints=critical,CA:TRUE",
                    "-addext", "keyUsage=critical,keyCertSign,cRLSign"})
        && openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                    "/CN=127.0.0.1"})
        && openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                    "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
}

QList<QSslCertificate> TestCertificates::authority() const
{
    return QSslCertificate::fromPath(_dir.filePath(QStringLiteral("ca.pem")), QSsl::Pem);
}
