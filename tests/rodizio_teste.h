// The lane rotation worked out heat by heat, as the lap-timing program runs it: the reference the
// closed formula of the core and the simulated files are checked against.
#pragma once

// The lane index (0 up) of heat `bateria` (0 up) for a pilot entering at `entrada`, in a race with
// `excedentes` pilots beyond the lanes; negative for a rest heat. Even lane indices upwards, the odd
// ones downwards, then the rest heats.
inline int Rotacao_Passo_A_Passo(int fendas, int entrada, int bateria, int excedentes) {
    int n = entrada;
    int b = n >= 0 && n % 2 == 1 ? -2 : 2;
    for (int j = 0; j < bateria; ++j) {
        if (b > 0) {
            if (n < 0) {
                n += 1;
            } else if (n + 2 > fendas - 1) {
                n = fendas % 2 == 0 ? fendas - 1 : fendas - 2;
                b = -2;
            } else {
                n += 2;
            }
        } else if (n == 1) {
            n = -excedentes;
            b = 2;
        } else {
            n -= 2;
        }
    }
    return n;
}
