// Waits for a state the page reaches by itself: asks again every `passo` ms until the answer is
// truthy (and gives it back), or fails after `limite` ms naming the condition.
export async function esperar(condicao, limite = 20000, passo = 50) {
  const fim = Date.now() + limite;
  for (;;) {
    const valor = await condicao();
    if (valor) return valor;
    if (Date.now() > fim) throw new Error('tempo esgotado: ' + condicao.toString());
    await new Promise((r) => setTimeout(r, passo));
  }
}

// The viewer's state, as it tells it (GR_VISOR.estado() in core/report/indice_visor.js).
export const estado = (pagina) => pagina.evaluate(() => GR_VISOR.estado());
