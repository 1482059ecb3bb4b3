#pragma once

#include <QString>

// The key by which the server recognises a repeated write: every create,
// step save, review, upload, attachment, field edit and schedule sends one as
// "Idempotency-Key", the same on every retry of the same action, so that a
// server that knows the header does not apply a retry twice. (A server that
// does not know it is protected by OnceOnlyWrite, which asks it what it holds
// before anything is sent again.)
//
// A write takes its key as an argument all the way down to APIManager: there
// is no default key, so a write cannot be started without one.
class RequestKey {
public:
    // A new random key.
    static RequestKey generate();
    // A key kept from an earlier try (RequestKeyStore).
    static RequestKey kept(QString text);

    const QString &text() const { return m_text; }
    bool operator==(const RequestKey &other) const = default;

private:
    explicit RequestKey(QString text) : m_text(std::move(text)) {}
    QString m_text;
};
