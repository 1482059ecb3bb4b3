#include "presentation/routes/AppRouter.h"

#include "presentation/routes/AuthGuard.h"
#include "presentation/routes/AuthService.h"

#include <QVBoxLayout>

QStringList AppRouter::homeChildRouteNames()
{
    return {
        DashboardRoute::name(),
        LogbookRoute::name(),
        LogBookViewRoute::name(),
        CreateDQRoute::name(),
        DQDescriptionStep1Route::name(),
        DQBalanceWeighingSystemStep2Route::name(),
        DQDocumentationStep3Route::name(),
        DQServicePerformanceStep4Route::name(),
        DQDecisonForBalanceStep5Route::name(),
        DQAcceptanceStep6Route::name(),
        IQVisualCheckStep1Route::name(),
        IQPlaceOfInstallationStep2Route::name(),
        IQHardwareInstallationStep3Route::name(),
        IQEquipmentSettingsStep4Route::name(),
        IQInitialCleaningStep5Route::name(),
        IQWorkInstructionsStep6Route::name(),
        IQGenericRiskAnalysisStep7Route::name(),
        IQDeviationsStep8Route::name(),
        IQAssessmentOfDeviationStep9Route::name(),
        IQFinalReportStep10Route::name(),
        IQSignatureIdentificationStep11Route::name(),
        OQTestBasicFunctionStep1Route::name(),
        OQAdjustmentStep2Route::name(),
        OQMetrologicalTestStep3Route::name(),
        OQTestProtocolStep4Route::name(),
        OQErrorMeassageStep5Route::name(),
        OQBridfingOfUserStep6Route::name(),
        OQDeviationStep7Route::name(),
        OQAssessmentOfDeviationsStep8Route::name(),
        OQFinalReportStep9Route::name(),
        OQSignatureIdentificationStep10Route::name(),
        PQBasicFunctionsStep1Route::name(),
        PQAcceptanceStep2Route::name(),
        RCRoutineChecksByUserStep1Route::name(),
        RCAcceptanceStep2Route::name(),
        QREquipmentqualificationStep1Route::name(),
        QualificationReportStep2Route::name(),
        MaintenanceQualificationListRoute::name(),
        MQServiceProviderStep1Route::name(),
        MQMaintenanceFrequencyStep2Route::name(),
        MQMaintenanceProtocolStep3Route::name(),
        RepairQualificationListRoute::name(),
        RQProtocolsoffailuresandrepairStep1Route::name(),
        RQFinalDecommissioningStep2Route::name(),
        TulvoSettingsRoute::name(),
    };
}

namespace {

// Home page used until the home layout registers its own: just the outlet.
class PlainHomePage : public QWidget {
public:
    PlainHomePage()
    {
        setObjectName(HomeRoute::name());
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *outlet = new QStackedWidget(this);
        outlet->setObjectName(AppRouter::nestedOutletName);
        layout->addWidget(outlet);
    }
};

} // namespace

AppRouter::AppRouter(QObject *parent)
    : QObject(parent),
      _rootOutlet(new QStackedWidget),
      _root(new StackRouter(this, _rootOutlet, topLevelRouteNames(), nullptr)),
      _authService(new AuthService(this)),
      _authGuard(std::make_unique<AuthGuard>(_authService))
{
    _rootOutlet->setObjectName(QStringLiteral("rootOutlet"));
    _guards.insert(HomeRoute::name(), _authGuard.get());
    _pages.add<HomeRoute>([] { return new PlainHomePage; });
    registerScreenPages(_pages);
    connect(_root, &StackRouter::topRouteChanged, this, &AppRouter::navigated);
    connect(_authService, &AuthService::changed, this, &AppRouter::guardChanged);
}

AppRouter::~AppRouter()
{
    // The outlet belongs to the window once placed; otherwise it is ours.
    if (_rootOutlet && !_rootOutlet->parent())
        delete _rootOutlet.data();
}

QStringList AppRouter::topLevelRouteNames()
{
    return {AuthenticationRoute::name(), HomeRoute::name()};
}

QStringList AppRouter::allRouteNames()
{
    return topLevelRouteNames() + homeChildRouteNames();
}

QCoro::Task<bool> AppRouter::start()
{
    return _root->replace(AuthenticationRoute());
}

void AppRouter::attachNestedOutlet(QWidget *homePage, const PageRouteInfo &homeRoute)
{
    if (homeRoute.routeName() != HomeRoute::name())
        return;
    auto *outlet = homePage->findChild<QStackedWidget *>(nestedOutletName);
    if (!outlet) {
        qWarning("The home page has no nested outlet");
        return;
    }
    _nested = new StackRouter(this, outlet, homeChildRouteNames(), _root);
    connect(_nested, &StackRouter::topRouteChanged, this, &AppRouter::navigated);
    QList<PageRouteInfo> children = homeRoute.initialChildren();
    if (children.isEmpty())
        children << DashboardRoute();
    for (const PageRouteInfo &child : children)
        _nested->push(child);
}

// The guard decides again on the route that is shown; a refusal puts the
// login route back on top.
void AppRouter::guardChanged()
{
    if (_root->topRouteName() == HomeRoute::name())
        _authGuard->onNavigation(HomeRoute(), _root);
}
