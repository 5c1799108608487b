/*
 * Brings the program up and down around one global application object and answers the window
 * system's events. The constructor's order matters: the resource pack and the texts come first
 * because later steps and their error messages use them, then the settings and driver variables,
 * then SDL, the display and audio. The destructor lets the child go and releases graphics and
 * audio before it closes the display, and frees the pack and texts after that. Event handling
 * posts a command to quit, but updates the pointer and redraws directly.
 */
#include "core/app.h"
#include "resources.h"
#include "texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/fatal.h"
#include "core/audio_device.h"
#include "core/clock.h"
#include "core/display.h"
#include "core/event.h"
#include "core/pointer_link.h"
#include "core/startup.h"
#include "core/window_icon.h"
#include "data/folders.h"
#include "data/ini.h"
#include "data/joinfile.h"
#include "data/strings.h"
#include "platform/files.h"
#include "platform/window_manager.h"

TApp* theApp = nullptr;

namespace {

// The copy comes from malloc and must be released with free; null stays null.
char* CopyName(const char* s) {
    return s ? strdup(s) : nullptr;
}

// A non-empty value in the user's file wins over the shared file, and "1" is the fallback passed
// for the shared one. With AUDIO=0 for the user and AUDIO=1 shared, audio is off. Only the text
// "1" means on, so "yes" switches off.
bool SwitchOn(const char* file, const char* userFile, const char* key) {
    std::string value;
    if (userFile && *userFile) value = IniGetString(userFile, "global", key, "");
    if (value.empty()) value = IniGetString(file, "global", key, "1");
    return strcasecmp(value.c_str(), "1") == 0;
}

// A variable that is set but empty counts as unset; a value the user chose is kept.
void SetEnvIfUnset(const char* name, const char* value) {
    const char* current = platform::GetEnv(name);
    if (!current || !*current) platform::SetEnv(name, value);
}

// Ends the start-up when SDL found no display and fell back to a driver that shows nothing:
// the program would otherwise run unseen until killed.
void RequireVisibleVideoDriver() {
    // SDL names a driver only once its video is initialised, so this runs after SDL_Init. Without
    // a name nothing is judged and the start goes on.
    char driver[64] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver)) return;
    if (!VideoDriverShowsNothing(driver, platform::GetEnv("SDL_VIDEODRIVER"))) return;
    const std::string detail =
        std::string("SDL could open no display (DISPLAY, WAYLAND_DISPLAY) ") +
        "and chose the video driver \"" + driver +
        "\", which shows nothing. Start the program on a desktop, or " +
        "set SDL_VIDEODRIVER=dummy to run it without a screen.";
    FatalError("No display:", detail.c_str());
}

// Full screen on an X desktop larger than the logical screen needs a window manager to give
// the window the whole screen; without one (a kiosk started with xinit) the window keeps its
// 640x480 size while SDL draws for the whole screen: an enlarged, cropped corner shows.
// There the program runs in a window instead.
void AvoidCroppedFullScreen(TStartupSettings& settings) {
    if (!(settings.videoFlags & SDL_FULLSCREEN)) return;
    char driver[64] = "";
    if (!SDL_VideoDriverName(driver, sizeof driver) || strcmp(driver, "x11") != 0) return;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    // Until a video mode is set, SDL reports the desktop's size here, so this must run before
    // OpenDisplay. A desktop of exactly the logical size needs no help from a window manager.
    if (!info || (info->current_w == settings.width && info->current_h == settings.height)) return;
    // Only a definite kAbsent leads to the window; with another answer full screen stays.
    if (platform::FindWindowManager() != platform::WindowManager::kAbsent) return;
    std::fprintf(stderr,
                 "Warning: no window manager to give the window the whole %dx%d screen; "
                 "running in a window\n",
                 info->current_w, info->current_h);
    settings.videoFlags &= ~SDL_FULLSCREEN;
}

} // namespace

bool VideoDriverShowsNothing(const char* driver, const char* requested) {
    if (!driver) return false;
    static const char* const unseen[] = {"dummy", "offscreen", "evdev"};
    bool showsNothing = false;
    for (const char* name : unseen)
        showsNothing = showsNothing || strcasecmp(driver, name) == 0;
    // A driver the user asked for by name is accepted: "dummy" with SDL_VIDEODRIVER=dummy gives
    // false, "dummy" without a request gives true.
    return showsNothing && !(requested && strcasecmp(requested, driver) == 0);
}

TStartupSettings ReadStartupSettings(const char* configFile, const char* userConfigFile) {
    TStartupSettings s;
    const char* user = userConfigFile;
    // The flags start from the structure's defaults; this switch can only take full screen away.
    if (!SwitchOn(configFile, user, "FULLSCREEN")) s.videoFlags &= ~SDL_FULLSCREEN;
    s.audio = SwitchOn(configFile, user, "AUDIO");
    if (s.audio) s.subsystems |= SDL_INIT_AUDIO;
    s.joystick = SwitchOn(configFile, user, "JOYSTICK");
    if (s.joystick) s.subsystems |= SDL_INIT_JOYSTICK;
    s.directX = SwitchOn(configFile, user, "DIRECTX");
    return s;
}

void ApplyVideoDriverSetting(const TStartupSettings& settings) {
    // With the switch on, the environment is left alone and SDL chooses for itself.
    if (settings.directX) return;
    // The software path needs both variables: either alone still loads the GL stack.
    SetEnvIfUnset("SDL_RENDER_DRIVER", "software");
    SetEnvIfUnset("SDL_FRAMEBUFFER_ACCELERATION", "0");
}

int Scale(int length) {
    if (!theApp) return length;
    // Multiplying before dividing keeps the precision: at a scale of 3/2 a length of 5 gives 15 /
    // 2, cut to 7. Before the application exists lengths pass unchanged.
    return length * theApp->settings.scaleNum / theApp->settings.scaleDen;
}

TApp::TApp(const char* appName_, const char* packFileName_, const char* stringFileName_) {
    appName = CopyName(appName_);
    packFileName = CopyName(packFileName_);
    stringFileName = CopyName(stringFileName_);
    // Set before the other steps, so that functions such as Scale find the application while it is
    // still being built.
    theApp = this;

    SetUpDataFolder(appName);

    theResources = new TJoinFile(packFileName);
    if (theResources->Open() == 0) FatalError("Can't load resources:", packFileName);
    if (stringFileName) {
        theStrings = LoadTextFile(stringFileName);
        if (!theStrings) FatalError("Can't load resources:", stringFileName);
    } else {
        // Without a text file the texts come from the pack, which must be open by now.
        theStrings = LoadTextFromPack(theResources);
        if (!theStrings) FatalError("Can't load resources:", packFileName);
    }

    settings = ReadStartupSettings("config.ini", platform::GetEnv(kUserConfigVariable));
    // SDL looks at these variables while it sets up video, so they have to be in place before
    // SDL_Init.
    ApplyVideoDriverSetting(settings);

    if (SDL_Init(settings.subsystems) < 0) FatalError(GetText(txt::FAIL_GRAPHICS), SDL_GetError());
    // The flag outlives the object, so a second application in the same process does not register
    // SDL_Quit twice. The handler also covers a FatalError in the later steps, which skips the
    // destructor.
    static bool quitRegistered = false;
    if (!quitRegistered) {
        std::atexit(SDL_Quit);
        quitRegistered = true;
    }
    // Both checks need the driver SDL has just chosen, and the second may still change the flags
    // that OpenDisplay receives.
    RequireVisibleVideoDriver();
    AvoidCroppedFullScreen(settings);

    OpenDisplay(settings.width, settings.height, settings.depth, settings.videoFlags);
    if (settings.audio)
        OpenAudioAtStartup(settings.audioFrequency, settings.audioFormat, settings.audioChannels);

    std::srand(unsigned(std::time(nullptr)));
    // SDL 1.2 fills in the character of a key event only after this call.
    SDL_EnableUNICODE(1);
    SDL_WM_SetCaption(GetText(txt::WINDOW_CAPTION), GetText(txt::WINDOW_ICON_CAPTION));
    LoadStartPalette();

    // The icon is optional: a pack without it starts just the same. Its bytes are dropped after
    // use while the element stays in the pack.
    if (TJoinElement* icon = theResources->GetBookmarkElement(res::ICON_ICON)) {
        SetWindowIconFromBytes(icon->data, icon->dataSize);
        icon->FreeData();
    }

    LoadCursorImage();
    HideSystemCursor();
    LoadDefaultFont();
    CreatePointer();
    ResetClock();
    StartEvents();
    SyncPointerWithEvents();
}

TApp::~TApp() {
    // The child goes first, while graphics, audio and the resource pack still exist.
    SetChild(nullptr);
    ClearCommands();
    ReleaseGraphics();
    CloseAudioAtShutdown();
    CloseDisplay();
    // These are the subsystems given to SDL_Init; the exit handler shuts down whatever else SDL
    // holds.
    SDL_QuitSubSystem(settings.subsystems);
    delete theResources;
    theResources = nullptr;
    // Released with free, so both ways of loading the texts must hand over malloc'd memory.
    free(theStrings);
    theStrings = nullptr;
    free(appName);
    free(packFileName);
    free(stringFileName);
    appName = packFileName = stringFileName = nullptr;
    // Another application may have taken the global since; then it is left alone.
    if (theApp == this) theApp = nullptr;
}

void TApp::HandleEvent(TEvent& ev) {
    const SDL_Event& e = ev.sdl;
    if (e.type == SDL_KEYDOWN) {
        SDLKey sym = e.key.keysym.sym;
        bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // Exactly one of Ctrl and Alt must be held: Ctrl+Q and Alt+F4 quit, Ctrl+Alt+Q does not.
        if ((sym == SDLK_q || sym == SDLK_F4) && ctrl != alt) PostCommand(cmQuit);
    } else if (e.type == SDL_QUIT) {
        PostCommand(cmQuit);
    } else if (e.type == SDL_ACTIVEEVENT) {
        // The state is a set of bits and one event may carry several, so mouse focus and the
        // return from an icon are tested separately. Losing the mouse marks the pointer outside at
        // once, while regaining it only arms the re-entry.
        if (e.active.state & SDL_APPMOUSEFOCUS) {
            if (e.active.gain)
                ArmPointerReentered();
            else
                PointerSetInside(false);
        }
        if ((e.active.state & SDL_APPACTIVE) && e.active.gain) RefreshWholeDisplay();
    } else if (e.type == SDL_VIDEOEXPOSE) {
        // Another window uncovered ours: the window system kept nothing of what was under it.
        RefreshWholeDisplay();
    }
    // Kept out of the chain above, because the position travels beside the SDL event and is
    // applied whatever the event's type.
    if (ev.pointerMoved) PointerMoveTo(ev.pointerX, ev.pointerY);
}
