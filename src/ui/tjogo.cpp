/*
 * Builds the game window's controls at fixed positions, then hands them to a Qt view and creates
 * the Game on a host made of this window's services. Widget events arrive through eventFilter and
 * the phrase box's signal, and each action runs inside Game::HandleEvent. Timer ticks reach the
 * game through the handlers set in Start. BuildControls must run before Start, which looks
 * controls up by name and passes their pointers on. The first activation starts the game once;
 * closing stops both timers, closes the game and ends the program.
 */
#include "ui/tjogo.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStackedWidget>

#include "platform/curl/curl_http_client.h"
#include "parser/messages.h"
#include "parser/phrase_parser.h"
#include "platform/qt/keychain_credential_store.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_timers.h"
#include "platform/qt/qt_view.h"
#include "platform/text/font_faces.h"
#include "ui/phrase_box.h"
#include "ui/screen_view.h"
#include "ui/tray_view.h"

namespace mvx {

namespace {

// Colours of the designs: navy $800000, yellow $00FFFF, silver $C0C0C0.
const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kSilver(192, 192, 192);
// Until the skin arrives: a dark body, and the light tone the text boxes take from it.
const QColor kBody(52, 60, 78);
const QColor kTextArea(222, 226, 232);

// The old desktop's "drag" and "multi-drag" pointer shapes.
const Qt::CursorShape kDragCursor = Qt::DragMoveCursor;
const Qt::CursorShape kMultiDragCursor = Qt::DragCopyCursor;

// Sets both WindowText and Text so labels and editors take the colour. A null background leaves
// the palette's background alone and turns on no autofill, so the parent shows through.
void SetColours(QWidget* w, const QColor& text, const QColor* background) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Text, text);
  if (background) {
    p.setColor(QPalette::Window, *background);
    p.setColor(QPalette::Base, *background);
    w->setAutoFillBackground(true);
  }
  w->setPalette(p);
}

// A label sized to its text. Its object name is what Start and eventFilter use to find suggestion
// lines.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, const QFont& font,
                const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  SetColours(label, colour, nullptr);
  label->adjustSize();
  return label;
}

}  // namespace

// Only the two constructors that use the executable's folder own a credential store and an HTTP
// client; archives_ stays null in this one.
TJogo::TJogo(QWidget* parent)
    : QWidget(parent),
      ownedCredentials_(std::make_unique<KeychainCredentialStore>()),
      ownedHttp_(std::make_unique<CurlHttpClient>()) {
  BuildControls();
  // The executable path is turned into bytes with the platform's file-name encoding before the
  // game paths are derived from it.
  const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
  Start(PathsFromExecutable(std::string_view(exe.constData(), static_cast<std::size_t>(exe.size()))),
        *ownedCredentials_);
}

TJogo::TJogo(ArchiveLibrary& archives, QWidget* parent)
    : QWidget(parent),
      ownedCredentials_(std::make_unique<KeychainCredentialStore>()),
      ownedHttp_(std::make_unique<CurlHttpClient>()),
      archives_(&archives) {
  BuildControls();
  const QByteArray exe = QFile::encodeName(QCoreApplication::applicationFilePath());
  Start(PathsFromExecutable(std::string_view(exe.constData(), static_cast<std::size_t>(exe.size()))),
        *ownedCredentials_);
}

// This window owns no HTTP client, so host.http is null and StopPressed only changes the button's
// look.
TJogo::TJogo(GamePaths paths, CredentialStore& credentials, QWidget* parent) : QWidget(parent) {
  BuildControls();
  Start(std::move(paths), credentials);
}

// game_ is a member, so it is destroyed before QWidget's destructor deletes the timer child; the
// handlers are emptied for that gap.
TJogo::~TJogo() {
  // The timers are children and outlive the game by a moment.
  if (timers_) timers_->SetHandlers({}, {});
}

void TJogo::BuildControls() {
  setObjectName(QStringLiteral("TJogo"));
  setFixedSize(kWidth, kHeight);
  SetColours(this, kNavy, &kBody);

  // The screen sits on page 0 of a stacked widget; ShowVisor switches back to that page.
  abook_ = new QStackedWidget(this);
  abook_->setObjectName(QStringLiteral("Abook"));
  abook_->setGeometry(175, 45, 470, 220);
  auto* visor = new QWidget;
  visor->setObjectName(QStringLiteral("Visor"));
  tela_ = new ScreenView(visor);
  tela_->setObjectName(QStringLiteral("Tela"));
  tela_->move(0, 0);
  abook_->addWidget(visor);

  mensag_ = new QPlainTextEdit(this);
  mensag_->setObjectName(QStringLiteral("Mensag"));
  mensag_->setGeometry(175, 271, 296, 31);
  mensag_->setReadOnly(true);
  mensag_->setFrameShape(QFrame::NoFrame);
  mensag_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mensag_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mensag_->setFont(GameFont(QStringLiteral("Arial"), 12, kBold));
  mensag_->viewport()->setCursor(kMultiDragCursor);
  SetColours(mensag_, kNavy, &kTextArea);
  // The filter hands this box's focus on to the phrase box.
  mensag_->installEventFilter(this);

  frase_ = new PhraseBox(this);
  frase_->setObjectName(QStringLiteral("Frase"));
  frase_->setGeometry(475, 271, 168, 31);
  SetColours(frase_, Qt::black, &kTextArea);
  // Enter in the phrase box reaches PhraseEntered only through this signal.
  connect(frase_, &PhraseBox::EnterPressed, this, &TJogo::PhraseEntered);

  stk_ = new QLabel(this);
  stk_->setObjectName(QStringLiteral("Stk"));
  stk_->setGeometry(250, 335, 356, 13);
  stk_->setFont(GameFont(QStringLiteral("Arial"), 11, kBold | kUnderline));
  SetColours(stk_, kYellow, nullptr);

  auto* panSg = new QFrame(this);
  panSg->setObjectName(QStringLiteral("PanSg"));
  panSg->setFrameShape(QFrame::NoFrame);
  panSg->setGeometry(460, 315, 185, 46);
  panSg->setCursor(kMultiDragCursor);
  SetColours(panSg, kNavy, &kTextArea);
  const QFont suggestionFont = GameFont(QStringLiteral("Arial"), 11, kBold | kUnderline);
  // Three labels named Sg1 to Sg3, placed 15 pixels apart inside PanSg. For example, Sg2 sits at y
  // 15, and eventFilter reads index 1 from its name.
  for (int i = 0; i < 3; ++i) {
    const QByteArray name = "Sg" + QByteArray::number(i + 1);
    QLabel* sg = Caption(panSg, name.constData(), QString(), suggestionFont, kNavy);
    sg->move(0, 15 * i);
    sg->setCursor(kDragCursor);
    sg->installEventFilter(this);
  }

  // Transfer indicators: the light, the bar and the stop button beside them.
  led_ = new QLabel(this);
  led_->setObjectName(QStringLiteral("Led"));
  led_->setGeometry(122, 252, 8, 5);
  led_->setAutoFillBackground(true);
  g1_ = new QProgressBar(this);
  g1_->setObjectName(QStringLiteral("G1"));
  g1_->setGeometry(132, 252, 35, 5);
  g1_->setTextVisible(false);
  // With both range ends at 0, the bar shows as an indeterminate busy indicator.
  g1_->setRange(0, 0);
  g1_->setValue(0);
  g1_->setStyleSheet(QStringLiteral(
      "QProgressBar { border: 0; background: rgb(128,64,0); }"
      "QProgressBar::chunk { background: rgb(255,144,0); }"));
  btStp_ = new QLabel(this);
  btStp_->setObjectName(QStringLiteral("btStp"));
  btStp_->setGeometry(100, 250, 17, 9);
  btStp_->setFrameShape(QFrame::Panel);
  btStp_->setFrameShadow(QFrame::Raised);
  btStp_->setAutoFillBackground(true);
  SetColours(btStp_, kNavy, &kTextArea);
  // btStp_ is a label, not a button; its press and release behaviour comes from eventFilter.
  btStp_->installEventFilter(this);

  // The trays show the skin through their fuchsia pixels: nothing of their own is painted.
  objLoc_ = new TrayView(this);
  objLoc_->setObjectName(QStringLiteral("ObjLoc"));
  objLoc_->move(22, 346);
  objJog_ = new TrayView(this);
  objJog_->setObjectName(QStringLiteral("ObjJog"));
  objJog_->move(259, 388);

  const QFont trayFont = GameFont(QStringLiteral("Small Fonts"), 9, kBold);
  Caption(this, "Labobj1", QStringLiteral("Com você:"), trayFont, kSilver)->move(259, 372);
  Caption(this, "Labobj2", QStringLiteral("no local."), trayFont, kSilver)->move(18, 328);

  // Centring uses kWidth and kHeight, the size setFixedSize has already applied.
  CentreOnScreen();
}

void TJogo::Start(GamePaths paths, CredentialStore& credentials) {
  setWindowTitle(QFile::decodeName(QByteArray::fromStdString(paths.baseName)));

  QtViewWidgets widgets;
  widgets.message = mensag_;
  widgets.status = stk_;
  // The suggestion labels are looked up by name because BuildControls keeps no pointers to them.
  auto* panSg = findChild<QFrame*>(QStringLiteral("PanSg"));
  for (int i = 0; i < 3; ++i)
    widgets.suggestions[static_cast<std::size_t>(i)] =
        panSg->findChild<QLabel*>(QStringLiteral("Sg%1").arg(i + 1));
  widgets.dialogParent = this;
  widgets.screen = tela_;
  widgets.led = led_;
  widgets.g1 = g1_;
  widgets.phrase = frase_;
  widgets.objLoc = objLoc_;
  widgets.objJog = objJog_;
  // view_ and events_ must exist before the Host is filled, which carries their raw pointers.
  view_ = std::make_unique<QtView>(widgets);
  events_ = std::make_unique<QtEventPump>();
  timers_ = new QtTimers(this);

  Host host;
  host.files = &files_;
  host.view = view_.get();
  host.events = events_.get();
  host.timers = timers_;
  host.credentials = &credentials;
  host.http = ownedHttp_.get();
  host.images = &images_;
  host.text = &text_;
  host.archives = archives_;
  game_ = std::make_unique<Game>(host, std::move(paths));
  // The message font belongs to the game, so the view can take it only once the Game is built.
  view_->SetMessageFont(&game_->Fonts.Message);
  // The callbacks capture this and reach game_ through it; the destructor empties them.
  timers_->SetHandlers([this] { game_->OnTimer1(); }, [this] { game_->OnTimer2(); });

  abook_->setCurrentIndex(0);
  // Create runs before the first full view refresh, so the widgets show the state it sets up.
  game_->Create();
  view_->ShowAll(game_->View());
}

void TJogo::CentreOnScreen() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
}

// Calls OnActivate at most once, and never after the window has closed.
void TJogo::FirstActivation() {
  if (activated_ || closed_) return;
  activated_ = true;
  game_->OnActivate();
}

bool TJogo::event(QEvent* event) {
  // Every activation reaches FirstActivation, which ignores all but the first.
  if (event->type() == QEvent::WindowActivate) FirstActivation();
  return QWidget::event(event);
}

void TJogo::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (activated_) return;
  // Platforms with no window system behind them (minimal, offscreen) need not ever activate a
  // window: there the first show counts, once the show itself is over.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
    // Queued, so OnActivate runs from the event loop after this show event has finished.
    QMetaObject::invokeMethod(this, &TJogo::FirstActivation, Qt::QueuedConnection);
    return;
  }
  // A bare X server without a window manager gives no window the focus by itself.
  activateWindow();
}

void TJogo::closeEvent(QCloseEvent* event) {
  // closed_ makes a repeated close event only accept and exit again. Both timers are switched off
  // before the game closes.
  if (!closed_) {
    closed_ = true;
    game_->SetTimer1(false);
    game_->SetTimer2(false);
    game_->Close();
  }
  event->accept();
  // Ends the application's event loop, so closing this window ends the program.
  QCoreApplication::exit(0);
}

void TJogo::SuggestionPressed(int index) {
  // The press runs inside HandleEvent, and ShowVisor is passed as the callback that brings back
  // the screen page.
  game_->HandleEvent([this, index] {
    Sg1MouseDown(*game_, index, [this] { ShowVisor(); });
  });
}

void TJogo::ShowVisor() { abook_->setCurrentIndex(0); }

void TJogo::PhraseEntered() {
  // The box's text is stored in the game's Frase field before ProcessAction runs inside
  // HandleEvent.
  game_->MutableView().Frase = FromQt(frase_->toPlainText());
  game_->HandleEvent([this] { ProcessAction(*game_, [this] { ShowVisor(); }); });
}

void TJogo::StopPressed() {
  // repaint draws the sunken look immediately rather than waiting for the event loop.
  btStp_->setFrameShadow(QFrame::Sunken);
  btStp_->repaint();
  // Pressed while a transfer holds the game: that transfer ends and its file is not written.
  if (ownedHttp_) ownedHttp_->Abort();
}

void TJogo::StopReleased() {
  btStp_->setFrameShadow(QFrame::Raised);
  btStp_->repaint();
}

bool TJogo::eventFilter(QObject* watched, QEvent* event) {
  // The stop label's press and release are handled here, and the event still passes on below.
  if (watched == btStp_) {
    if (event->type() == QEvent::MouseButtonPress) StopPressed();
    if (event->type() == QEvent::MouseButtonRelease) StopReleased();
  }
  // The message area never keeps the focus: typing always goes to the phrase.
  if (watched == mensag_ && event->type() == QEvent::FocusIn) frase_->setFocus();
  if (event->type() == QEvent::MouseButtonPress) {
    const QString name = watched->objectName();
    // Only names of exactly three characters, Sg1 to Sg3, count. The digit minus one gives the
    // index, e.g. Sg3 gives 2.
    if (name.size() == 3 && name.startsWith(QLatin1String("Sg")) && name[2] >= QLatin1Char('1') &&
        name[2] <= QLatin1Char('3'))
      SuggestionPressed(name[2].digitValue() - 1);
  }
  // The base filter does not consume the event, so every watched widget still gets its own events.
  return QWidget::eventFilter(watched, event);
}

}  // namespace mvx
