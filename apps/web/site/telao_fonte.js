// "Telão": a second window for the track's TV (telao.html, built into index.html), fed by this page
// with the view on show as a leaderboard (the core's rows, the same the exporter's index page
// shows) and its report page.
// When a followed file brings a new version, the race that changed is sent first; the window may
// ask for another view (its rotation and arrows) without changing the one shown here.
'use strict';

(function () {
  const J = window.Janela;
  const BT_Telao = document.getElementById('BT_Telao');
  const TX_Atualizado = document.getElementById('TX_Atualizado');
  const decodificador = new TextDecoder('windows-1252');
  const utf8 = new TextDecoder('utf-8');
  // The view the window asked for, until this page's view or the file changes.
  let pedida = null;
  let telao = null;
  // The version last sent (the loaded bytes) and the marks of its views' pages (the core's, as the
  // index's status gives them).
  let bytesEnviados = null;
  let marcas = [];

  // The view on show, unless a new version of the followed file changed a race: that race then,
  // until the user picks a view.
  let prioridade = null;
  let arquivoEnviado = '';
  function visaoParaMostrar(gerador) {
    const estado = J.estado;
    if (estado.bytes !== bytesEnviados) {
      const opcoes = J.opcoes();
      const novas = botoesDeVisao().map((b) => Number(b.dataset.visao))
        .map((v) => ({ chave: v, marca: gerador.marca(v, opcoes), corrida: v >= 0 }));
      const mesmaCorrida = bytesEnviados !== null && estado.arquivo === arquivoEnviado;
      prioridade = mesmaCorrida ? GRPlacar.corridaQueMudou(marcas, novas) : null;
      if (prioridade !== null || !mesmaCorrida) {
        pedida = null;
      }
      marcas = novas;
      bytesEnviados = estado.bytes;
      arquivoEnviado = estado.arquivo;
    }
    const visoes = botoesDeVisao().map((b) => Number(b.dataset.visao));
    if (pedida !== null && prioridade === null && visoes.includes(pedida)) {
      return pedida;
    }
    return prioridade ?? estado.visaoAtual;
  }

  // The view buttons of this page, top to bottom (the analysis has no leaderboard).
  function botoesDeVisao() {
    return Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
      .filter((b) => b.dataset.visao !== undefined && Number(b.dataset.visao) !== J.VISAO_ANALISE);
  }

  function enviar() {
    const gerador = J.gerador();
    const estado = J.estado;
    if (!telao || telao.closed || !gerador || !estado.carregada || estado.visaoAtual === J.VISAO_NENHUMA) {
      return;
    }
    const visao = visaoParaMostrar(gerador);
    const evento = JSON.parse(utf8.decode(gerador.json()));
    const botoes = botoesDeVisao();
    // Its title from any view's button, the analysis's too.
    const botao = Array.from(document.querySelectorAll('#Painel_Auxiliar button'))
      .find((b) => Number(b.dataset.visao) === visao);
    telao.postMessage({
      tipo: 'telao',
      visao,
      visoes: botoes.map((b) => Number(b.dataset.visao)),
      evento: `${evento.evento.data} -- ${evento.evento.nome}`,
      titulo: botao ? botao.textContent : '',
      linhas: gerador.telao(visao),
      pagina: decodificador.decode(gerador.pagina(visao, J.opcoes(), false)),
      atualizado: TX_Atualizado.textContent,
      seguindo: TX_Atualizado.textContent !== '',
    }, '/'); // to this page's own origin only
  }

  // The window is written from the page's own template (index.html, "Modelo_Telao"): it has this
  // page's origin and no address another site could open.
  BT_Telao.addEventListener('click', () => {
    if (telao && !telao.closed) {
      telao.focus();
      return;
    }
    telao = window.open('', '_blank');
    if (!telao) {
      return;
    }
    telao.document.open();
    telao.document.write(`<!DOCTYPE html><html lang="pt-BR">${document.getElementById('Modelo_Telao').innerHTML}</html>`);
    telao.document.close();
  });
  // Only the window this page wrote, of this page's own origin, is listened to.
  window.addEventListener('message', (evento) => {
    if (!telao || evento.source !== telao || evento.origin !== self.origin || !evento.data) {
      return;
    }
    if (evento.data.tipo === 'telao-pronto') {
      enviar();
    } else if (evento.data.tipo === 'telao-visao') {
      pedida = Number(evento.data.visao);
      prioridade = null;
      enviar();
    }
  });
  document.getElementById('Painel_Auxiliar').addEventListener('click', () => {
    prioridade = null;
    pedida = null;
    enviar();
  });
  // "atualizado às" is marked once the version is taken: the window gets the time of this one.
  new MutationObserver(() => enviar()).observe(TX_Atualizado, { childList: true, characterData: true, subtree: true });
  J.aoMudar.push(() => {
    BT_Telao.disabled = !(J.estado.carregada && J.estado.campeonato === null);
    enviar();
  });
})();
