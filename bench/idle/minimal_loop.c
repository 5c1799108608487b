/* The yardstick of the idle benchmark: the smallest SDL program with the main loop's shape.
 * It opens the same 640x480 16-bit window as the program, then polls one event and sleeps
 * 1 ms, over and over, until the window is closed or the process is ended. */
#include <SDL.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return 1;
    if (!SDL_SetVideoMode(640, 480, 16, 0)) {
        SDL_Quit();
        return 1;
    }
    SDL_WM_SetCaption("minimal loop", "minimal loop");
    for (;;) {
        SDL_Event e;
        if (SDL_PollEvent(&e) && e.type == SDL_QUIT) break;
        SDL_Delay(1);
    }
    SDL_Quit();
    return 0;
}
