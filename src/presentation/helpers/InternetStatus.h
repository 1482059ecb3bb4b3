#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

// The internet-status stream: reports whether the internet can be reached,
// first soon after it is made and then on every change. It follows the
// operating system's reachability where the platform reports one, and
// otherwise probes the configured server at an interval. Destroying it
// cancels the subscription.
class InternetStatus : public QObject {
    Q_OBJECT
public:
    enum class Source {
        System,  // the platform's reachability, probing when it reports none
        Probe,   // always probe the configured server
    };

    explicit InternetStatus(QObject *parent = nullptr, Source source = Source::System,
                            std::chrono::milliseconds probeInterval = std::chrono::seconds(15));

    // The last status reported; nullopt before the first.
    std::optional<bool> available() const { return _available; }

signals:
    void availabilityChanged(bool available);

private:
    bool followSystem();
    void probe();
    void report(bool available);

    QTimer _probeTimer;
    bool _probing = false;
    std::optional<bool> _available;
};
