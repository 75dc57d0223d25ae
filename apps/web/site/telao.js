// The track screen's window: what the site's page sends it (telao_fonte.js) drawn as the
// leaderboard of the exporter's index page (placar.js); the report page itself one key away ("P"),
// as wide as the screen, and on its own for a view with no leaderboard (the analysis); full screen
// on "F". Like the index page it turns through the views ("R", or #rodar=S in the address), changes
// size ("+", "-", or #zoom=Z) and steps through the views with the arrows, asking the page for each
// view it shows.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const quadro = $('Quadro_Telao');
  const pagina = $('Pagina_Telao');
  const placar = GRPlacar.criar(quadro);
  const PADRAO = { rodar: 0, zoom: 1 };
  // The report page runs nothing and fetches nothing: its frame is sandboxed without scripts, and
  // this policy comes first in its document.
  const POLITICA_PAGINA = '<meta http-equiv="Content-Security-Policy" content="default-src \'none\'; ' +
    'style-src \'unsafe-inline\'; img-src data:; font-src data:">';
  let ultimaNoticia = 0;
  // "P": the report page instead of the leaderboard.
  let comPagina = false;
  let linhas = [];
  let seguindo = false;
  // The views in the page's order, the one on show and since when.
  let visoes = [];
  let visao = null;
  let exibidaDesde = 0;
  let ultimoRodar = 15;
  let opcoes = lerOpcoes();

  function lerOpcoes() {
    const lidas = { ...PADRAO };
    for (const par of location.hash.replace(/^#/, '').split('&')) {
      const [nome, valor] = par.split('=');
      const n = parseFloat(String(valor).replace(',', '.'));
      if (Object.hasOwn(PADRAO, nome) && Number.isFinite(n) && n >= 0) {
        lidas[nome] = n;
      }
    }
    lidas.zoom = Math.min(4, Math.max(0.25, lidas.zoom || 1));
    if (lidas.rodar > 0) {
      ultimoRodar = lidas.rodar;
    }
    return lidas;
  }

  function gravarOpcoes() {
    const partes = Object.keys(PADRAO).filter((k) => opcoes[k] !== PADRAO[k])
      .map((k) => `${k}=${Math.round(opcoes[k] * 100) / 100}`);
    history.replaceState(null, '', partes.length ? '#' + partes.join('&') : location.pathname + location.search);
    aplicarOpcoes();
  }

  function aplicarOpcoes() {
    document.body.style.setProperty('--zoom', String(opcoes.zoom));
    document.body.dataset.rodar = String(opcoes.rodar);
    document.body.dataset.zoom = String(opcoes.zoom);
    placar.tamanho(opcoes.zoom);
    ajustarPagina();
  }

  // The leaderboard, or the page when it is asked for or the view has no leaderboard.
  function aplicarModo() {
    const mostrarPagina = comPagina || linhas.length === 0;
    pagina.hidden = !mostrarPagina;
    placar.elemento.hidden = mostrarPagina;
    document.body.dataset.modo = mostrarPagina ? 'pagina' : 'placar';
    placar.medir();
    ajustarPagina();
  }

  // The width the page's content takes unwrapped: laid out at its widest for a moment.
  function larguraDoConteudo(documento) {
    const raiz = documento.documentElement;
    raiz.style.width = 'max-content';
    let direita = 0;
    for (const elemento of documento.body.querySelectorAll('*')) {
      direita = Math.max(direita, elemento.getBoundingClientRect().right);
    }
    const margem = parseFloat(documento.defaultView.getComputedStyle(documento.body).marginRight) || 0;
    raiz.style.width = '';
    return Math.max(1, Math.ceil(direita + margem));
  }

  // The page as wide as the screen, times the zoom: the frame is scaled so that the width its
  // content needs spans the screen.
  function ajustarPagina() {
    const documento = pagina.contentDocument;
    if (pagina.hidden || !documento || !documento.body) {
      return;
    }
    const escala = (quadro.clientWidth / larguraDoConteudo(documento)) * opcoes.zoom;
    pagina.style.width = `${100 / escala}%`;
    pagina.style.height = `${100 / escala}%`;
    pagina.style.transform = `scale(${escala})`;
    document.body.dataset.escala = String(Math.round(escala * 1000) / 1000);
  }

  function mostrar(dados) {
    $('TX_Evento').textContent = dados.evento;
    $('TX_Visao').textContent = dados.titulo;
    $('TX_Hora').textContent = dados.atualizado;
    $('TX_Hora').classList.remove('antigo');
    seguindo = dados.seguindo;
    ultimaNoticia = Date.now();
    visoes = dados.visoes || [];
    const mesma = dados.visao === visao;
    if (!mesma) {
      exibidaDesde = Date.now();
    }
    visao = dados.visao;
    linhas = dados.linhas || [];
    placar.mostrar(linhas, dados.titulo, mesma ? placar.estado().primeira : 0);
    pagina.srcdoc = POLITICA_PAGINA + dados.pagina;
    aplicarModo();
    document.body.dataset.visao = String(dados.visao);
    document.body.dataset.vez = String(Number(document.body.dataset.vez || 0) + 1);
  }

  // The page shows the view asked for and sends it here.
  function pedir(passo) {
    if (visoes.length === 0) {
      return;
    }
    const i = visoes.indexOf(visao);
    const proxima = visoes[(i + passo + visoes.length) % visoes.length];
    window.opener?.postMessage({ tipo: 'telao-visao', visao: proxima }, '/');
  }

  // Each frame: the leaderboard's scroll by whole rows; the time turns red without news for long.
  function quadroAQuadro() {
    placar.passo(performance.now());
    if (seguindo && GRPlacar.antigo(ultimaNoticia, Date.now())) {
      $('TX_Hora').classList.add('antigo');
    }
    girar();
    requestAnimationFrame(quadroAQuadro);
  }

  // Each view stays its time and, when its rows do not fit, until the last one was seen.
  function girar() {
    const fimVisto = !pagina.hidden || placar.estado().fimVisto;
    if (opcoes.rodar > 0 && visoes.length > 1 && fimVisto && Date.now() - exibidaDesde >= opcoes.rodar * 1000) {
      exibidaDesde = Date.now();
      pedir(1);
    }
  }

  function mudarZoom(passo) {
    opcoes.zoom = Math.min(4, Math.max(0.25, Math.round((opcoes.zoom + passo) * 10) / 10));
    gravarOpcoes();
  }

  window.addEventListener('message', (evento) => {
    // Only the page that wrote this window, of its own origin; a reply goes to that origin ("/").
    if (evento.source === window.opener && evento.origin === self.origin && evento.data &&
        evento.data.tipo === 'telao') {
      mostrar(evento.data);
    }
  });
  window.addEventListener('hashchange', () => {
    opcoes = lerOpcoes();
    aplicarOpcoes();
  });
  document.addEventListener('keydown', (evento) => {
    if (evento.ctrlKey || evento.altKey || evento.metaKey) {
      return;
    }
    const tecla = evento.key.length === 1 ? evento.key.toLowerCase() : evento.key;
    if (tecla === 'p') {
      comPagina = !comPagina;
      aplicarModo();
    } else if (tecla === 'f') {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        document.documentElement.requestFullscreen().catch(() => {});
      }
    } else if (tecla === 'r') {
      opcoes.rodar = opcoes.rodar > 0 ? 0 : ultimoRodar;
      exibidaDesde = Date.now();
      gravarOpcoes();
    } else if (tecla === '+' || tecla === '=') {
      mudarZoom(0.1);
    } else if (tecla === '-') {
      mudarZoom(-0.1);
    } else if (tecla === 'ArrowRight' || tecla === 'ArrowLeft') {
      exibidaDesde = Date.now();
      pedir(tecla === 'ArrowRight' ? 1 : -1);
    }
  });
  pagina.addEventListener('load', ajustarPagina);
  window.addEventListener('resize', () => aplicarOpcoes());
  aplicarOpcoes();
  aplicarModo();
  requestAnimationFrame(quadroAQuadro);
  // Ready: the page that opened this window sends what it shows.
  window.opener?.postMessage({ tipo: 'telao-pronto' }, '/');
})();
