#pragma once

#include <QString>

// The key by which the server recognises a repeated write: every create,
// step save, review and upload sends one as "Idempotency-Key", the same on
// every retry of the same action, so that a retry of a request whose answer
// was lost is not applied twice. The callers keep the key with the action
// (RequestKeyStore); APIManager sends the key of the write being started.
class RequestKey {
public:
    // A new random key.
    static QString generate();

    // Calls start, which must start exactly one write request before it
    // first suspends (a repository call does: the request is sent from its
    // first line), with key as that request's key. The request reads the
    // key synchronously, so no other coroutine can pick it up.
    template <class Start>
    static auto sending(const QString &key, Start &&start) -> decltype(start())
    {
        const Scope scope(key);
        return start();
    }

    // The key of the write being started; empty when none is.
    static QString current();

private:
    class Scope {
    public:
        explicit Scope(const QString &key);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        QString m_previous;
    };
};
