/*
 * Turns a route into its page by looking up the builder under the route's name, with a one-message
 * page as the fallback.
 */
#include "presentation/routes/RoutePageRegistry.h"

#include "presentation/startup/TrLabel.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget *RoutePageRegistry::build(const PageRouteInfo &route, QWidget *parent) const
{
    auto it = _builders.constFind(route.routeName());
    // The fallback page ignores parent, so the caller must place it, as with builders that take no
    // parent.
    if (it == _builders.constEnd())
        return new RoutePlaceholderPage(route);
    return (*it)(route, parent);
}

RoutePlaceholderPage::RoutePlaceholderPage(const PageRouteInfo &route, QWidget *parent) : QWidget(parent)
{
    // The user sees a plain message, never the route's inner name or arguments.
    setObjectName(route.routeName());
    auto *layout = new QVBoxLayout(this);
    auto *message = new TrLabel("LBLNotavailableyet", labelTextStyle, this);
    message->setObjectName(QStringLiteral("notAvailable"));
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    // The stretches above and below share the spare height equally, which keeps the message
    // vertically centred.
    layout->addStretch();
    layout->addWidget(message);
    layout->addStretch();
}
