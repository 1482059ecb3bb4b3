#include "presentation/routes/RoutePageRegistry.h"

#include <QLabel>
#include <QVBoxLayout>

QWidget *RoutePageRegistry::build(const PageRouteInfo &route) const
{
    auto it = _builders.constFind(route.routeName());
    if (it == _builders.constEnd())
        return new RoutePlaceholderPage(route);
    return (*it)(route);
}

RoutePlaceholderPage::RoutePlaceholderPage(const PageRouteInfo &route, QWidget *parent) : QWidget(parent)
{
    setObjectName(route.routeName());
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(route.routeName(), this);
    title->setObjectName(QStringLiteral("routeName"));
    title->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    if (route.args()) {
        auto *args = new QLabel(route.args()->toString(), this);
        args->setObjectName(QStringLiteral("routeArgs"));
        args->setAlignment(Qt::AlignCenter);
        args->setWordWrap(true);
        layout->addWidget(args);
    }
    layout->addStretch();
}
